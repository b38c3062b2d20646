#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Layout/ILayoutElement.h"

namespace Vellamir::Engine {

/// UTF-8 text, with the tags of `RichText`. By default: bold, size 40, centred, not wrapped. Text that does not fit
/// overflows the rectangle.
class Label : public Graphic, public ILayoutElement {
public:
    /// Moves the corners of a visible character, given by its index, in the label's own space.
    using GlyphModifier = std::function<void(int index, Quad& corners)>;

    const std::string& Text() const { return text_; }
    /// Also drops the term.
    void SetText(std::string text);
    /// Shows the translation of a term, now and whenever the language changes.
    void SetTerm(std::string term);
    const std::string& Term() const { return term_; }
    /// What a reader sees: no tags, no sprites.
    std::string PlainText() const { return parsed_.PlainText(); }
    /// Switch it off for text from outside, which must not be read as tags.
    void SetRichText(bool rich);
    /// What `<sprite index=N>` refers to.
    void SetSprites(std::vector<Sprite> sprites);

    Font GetFont() const { return font_; }
    void SetFont(Font font);
    /// The size asked for.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    /// Lets it shrink from `FontSize` down to `minSize` to fit its rectangle; 0 switches that off.
    void SetAutoSize(float minSize);
    /// The size shown.
    float FittedFontSize() const;

    Vector2 Alignment() const { return alignment_; }
    /// One of `Anchor`.
    void SetAlignment(Vector2 alignment) { alignment_ = alignment; }
    bool Wraps() const { return wraps_; }
    void SetWrapping(bool wraps);
    /// In units of the font size: 0.2 is wide.
    void SetLetterSpacing(float spacing);
    /// Multiplies the distance between lines.
    void SetLineSpacing(float spacing);
    /// Around the glyphs; it fades with the label.
    void SetOutline(Color color, float width);
    /// Called while drawing. An empty one removes it.
    void SetGlyphModifier(GlyphModifier modifier) { modifier_ = std::move(modifier); }

    /// At `FontSize`, on unbroken lines.
    float PreferredWidth() const;
    /// At `FontSize`, wrapped to the present width.
    float PreferredHeight() const;
    Vector2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    std::optional<float> PreferredSize(Axis axis) const override;
    int LineCount() const;

    /// Tags do not count; a sprite counts as one.
    int CharacterCount() const { return static_cast<int>(parsed_.characters.size()); }
    /// False for spaces and line breaks, and out of range.
    bool IsCharacterVisible(int index) const;
    /// In the label's own space, before the modifier. Throws `OutOfRangeError`.
    Quad CharacterCorners(int index) const;
    /// Around the corners of its visible characters, in its own space; empty when none shows.
    Rect InkRect() const;
    /// The id of the link at the point.
    std::optional<std::string> LinkAt(Vector2 worldPoint) const;

    void FillMesh(Mesh& mesh, const DrawArea& area) const override;

private:
    void Show(std::string text);
    void Parse();
    void Invalidate();
    void OnLanguageChanged();

    /// The layout at a size within a width; this undoes `Fit`.
    const TextLayout& LayOut(float size, float width) const;
    /// Brings `layout_` and `fittedSize_` up to date for a box.
    void Fit(Vector2 box) const;
    Vector2 PenOf(const TextLayout::Item& item, const Rect& rect) const;
    Quad CornersAt(int index, const Rect& rect) const;
    Color ColorOf(const RichText::Character& character) const;
    void AddGlyphs(Mesh& mesh, const Rect& rect, bool outlines) const;
    void AddRules(Mesh& mesh, const DrawArea& area, bool RichText::Character::* flag, float height) const;

    std::string text_;
    std::string term_;
    bool followsLanguage_ = false;
    bool rich_ = true;
    RichText parsed_;
    std::vector<Sprite> sprites_;

    Font font_ = Font::Bold;
    float fontSize_ = 40;
    float minSize_ = 0;
    Vector2 alignment_ = Anchor::Center;
    bool wraps_ = false;
    float letterSpacing_ = 0;
    float lineSpacing_ = 1;
    Color outlineColor_;
    float outlineWidth_ = 0;
    GlyphModifier modifier_;

    mutable TextLayout layout_;
    mutable bool shaped_ = false;
    mutable std::optional<Vector2> fittedBox_;
    mutable float fittedSize_ = 0;
};

}  // namespace Vellamir::Engine
