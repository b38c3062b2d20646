#pragma once

#include "Engine/Graphics/Picture.h"
#include "Engine/Math/Rect.h"

namespace Vellamir::Engine {

/// The weights of Quicksand.
enum class Font { Bold, Medium, Regular, Light };

/// Like all font measures, in units of the font size.
struct FontMetrics {
    float lineHeight = 0;
    float capHeight = 0;
};

struct Glyph {
    /// `None` for a glyph without ink.
    PictureId picture = PictureId::None;
    /// What the picture covers, from the pen on the baseline: the ink and an even margin.
    Rect box;
    float advance = 0;
    /// Such as an emoji, which does not take the colour of the text.
    bool hasOwnColors = false;
};

/// The platform's fonts. No answer depends on the window, so text is laid out alike at every scale.
class IFonts {
public:
    virtual ~IFonts() = default;

    virtual FontMetrics Metrics(Font font) = 0;
    virtual Glyph GlyphOf(Font font, char32_t character) = 0;
    /// What to add to the advance of `left`.
    virtual float Kerning(Font font, char32_t left, char32_t right) = 0;
};

}  // namespace Vellamir::Engine
