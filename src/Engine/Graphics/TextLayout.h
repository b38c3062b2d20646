#pragma once

#include <span>
#include <vector>

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/RichText.h"
#include "Engine/Graphics/Sprite.h"

namespace Vellamir::Engine {

/// Characters broken into lines and placed along them. All measures are in units of the font size, so one layout serves
/// every size that wraps alike.
class TextLayout {
public:
    struct Item {
        Glyph glyph;
        /// Towards the next character, if that is on the same line: kerning and letter spacing.
        float gap = 0;
        bool isSpace = false;
        bool endsLine = false;
        /// A line may be broken after it.
        bool allowsBreak = false;
        /// The pen, from the start of the line.
        float x = 0;
        int line = 0;
    };

    /// Measures the characters; `Wrap` must follow.
    void Shape(const RichText& text, Font font, float letterSpacing, std::span<const Sprite> sprites);
    /// Breaks at spaces and hyphens, and inside a word only when it is wider than a whole line.
    void Wrap(float maxWidth);

    /// One for each character.
    std::span<const Item> Items() const { return items_; }
    /// Without trailing spaces.
    std::span<const float> LineWidths() const { return lineWidths_; }
    const FontMetrics& Metrics() const { return metrics_; }
    bool SplitsAWord() const { return splitsAWord_; }
    /// `lineSpacing` multiplies the distance between baselines.
    Vector2 Size(float lineSpacing) const;

private:
    std::size_t EndOfLine(std::size_t first, float maxWidth);

    std::vector<Item> items_;
    std::vector<float> lineWidths_;
    FontMetrics metrics_;
    bool splitsAWord_ = false;
};

}  // namespace Vellamir::Engine
