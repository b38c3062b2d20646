/*
 * Turns rich text into placed items in two steps. `Shape` measures each character into a glyph, a
 * gap and break flags, and `Wrap` then gives each item its line and pen position. `Wrap` rewrites
 * only what depends on the width, so it can run again for another width without measuring anew.
 * `Shape` leaves the old line widths standing, even for an empty text, so `Size` is right only
 * after the `Wrap` that follows.
 */
#include "Engine/Graphics/TextLayout.h"

#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {
namespace {

constexpr float SpriteHeight = 1.05F;
constexpr float SpriteMargin = 0.04F;
/// Lets a text fit a box that was given exactly its width.
constexpr float Tolerance = 0.002F;

/// A sprite that is missing leaves a gap.
Glyph SpriteGlyph(const RichText::SpriteTag& tag, std::span<const Sprite> sprites, float capHeight) {
    // The tag's own name wins over its index. An index past the list ends as a sprite without a
    // name, which resolves to nothing and so gets a square gap.
    const bool listed = tag.name.empty() && tag.index < std::ssize(sprites);
    const auto sprite = (listed ? sprites[tag.index] : Sprite(tag.name)).Resolve().value_or(SpriteInfo{.size{1, 1}});
    // Keeps the proportions at a fixed height: 200 by 100 becomes 2.1 by 1.05, with an advance of
    // 2.18.
    const Vector2 size = sprite.size * (SpriteHeight / sprite.size.y);
    return {.picture = sprite.id,
            .box = Rect::FromSize({SpriteMargin, (capHeight - size.y) / 2}, size),
            .advance = size.x + 2 * SpriteMargin,
            .hasOwnColors = !sprite.isIcon};
}

}  // namespace

void TextLayout::Shape(const RichText& text, Font font, float letterSpacing, std::span<const Sprite> sprites) {
    items_.clear();
    if (text.characters.empty()) return;
    IFonts& fonts = Service<IFonts>();
    metrics_ = fonts.Metrics(font);

    const RichText::Character* previous = nullptr;
    for (const RichText::Character& character : text.characters) {
        const char32_t code = character.code;
        Item item{.isSpace = code <= U' ', .endsLine = code == U'\n', .allowsBreak = code == U' ' || code == U'-'};
        if (character.sprite >= 0) {
            item.glyph = SpriteGlyph(text.sprites[character.sprite], sprites, metrics_.capHeight);
        } else if (code >= U' ' || code == U'\t') {
            // A tab is raised to the code of a space and measured as one.
            item.glyph = fonts.GlyphOf(font, std::max(code, U' '));
        }
        if (item.glyph.box.IsEmpty()) item.glyph.box = {{0, 0}, {item.glyph.advance, metrics_.capHeight}};

        if (previous) {
            // The gap depends on both neighbours, so it is filled in once the next character is
            // known. The last item keeps a gap of 0.
            Item& before = items_.back();
            const bool kerns = previous->sprite < 0 && character.sprite < 0 && !before.isSpace && !item.isSpace;
            before.gap = letterSpacing + (kerns ? fonts.Kerning(font, previous->code, code) : 0);
            // French sets a space before these marks, which must not begin a line, and after an opening quote.
            if (std::u32string_view(U"!?:;»").find(code) != std::u32string_view::npos) before.allowsBreak = false;
            // Here `item` is what follows the quote: in "« mot" the space loses its break, so the
            // quote cannot be left alone at a line's end.
            if (previous->code == U'«') item.allowsBreak = false;
        }
        items_.push_back(item);
        previous = &character;
    }
}

void TextLayout::Wrap(float maxWidth) {
    lineWidths_.clear();
    splitsAWord_ = false;
    // `EndOfLine` gives an index beyond `first` in each of its returns, without which this loop
    // would not end.
    for (std::size_t first = 0; first < items_.size();) {
        const std::size_t end = EndOfLine(first, maxWidth + Tolerance);
        float pen = 0;
        float width = 0;
        for (; first < end; ++first) {
            Item& item = items_[first];
            item.x = pen;
            item.line = static_cast<int>(lineWidths_.size());
            // Only visible characters move the width, so trailing spaces and the gap after the
            // last character are left out.
            if (!item.isSpace) width = pen + item.glyph.advance;
            pen += item.glyph.advance + item.gap;
        }
        lineWidths_.push_back(width);
    }
}

std::size_t TextLayout::EndOfLine(std::size_t first, float maxWidth) {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t index = first; index < items_.size(); ++index) {
        const Item& item = items_[index];
        if (item.endsLine) return index + 1;
        // The first item is taken however narrow the line is, and spaces may hang over the edge.
        // With advances of 1, no gaps and a width of 4, "ab cd" overflows at "d" and goes back to
        // the break after the space, index 3.
        if (index > first && !item.isSpace && pen + item.glyph.advance > maxWidth) {
            if (lastBreak > first) return lastBreak;
            splitsAWord_ = true;
            return index;
        }
        if (item.allowsBreak) lastBreak = index + 1;
        pen += item.glyph.advance + item.gap;
    }
    return items_.size();
}

Vector2 TextLayout::Size(float lineSpacing) const {
    if (lineWidths_.empty()) return {};
    const auto furtherLines = static_cast<float>(lineWidths_.size() - 1);
    // With a line height of 1.2 and a spacing of 1.5, three lines are 1.2 * (1 + 2 * 1.5) = 4.8
    // high.
    return {std::ranges::max(lineWidths_), metrics_.lineHeight * (1 + furtherLines * lineSpacing)};
}

}  // namespace Vellamir::Engine
