/*
 * Draws a label as one quad for each visible glyph, with bars for struck and underlined text.
 * `FillMesh` fits the layout to the rectangle first, since the other methods read `layout_` and
 * `fittedSize_` as they are. Items of the layout and parsed characters share one index.
 */
#include "Engine/Graphics/Halo.h"
#include "Engine/Graphics/Label.h"

namespace Vellamir::Engine {
namespace {

// In units of the font size.
constexpr float RuleThickness = 0.08F;
constexpr float UnderlineHeight = -0.14F;

}  // namespace

void Label::FillMesh(Mesh& mesh, const DrawArea& area) const {
    if (Alpha() <= 0 || fontSize_ <= 0) return;
    Fit(area.rect.Size());
    // All outlines go in before the first glyph, so that none covers a neighbouring letter.
    if (outlineWidth_ > 0) AddGlyphs(mesh, area.rect, true);
    AddGlyphs(mesh, area.rect, false);
    AddRules(mesh, area, &RichText::Character::struck, layout_.Metrics().capHeight * 0.47F);
    AddRules(mesh, area, &RichText::Character::underlined, UnderlineHeight);
}

Color Label::ColorOf(const RichText::Character& character) const {
    return character.color ? character.color->WithAlpha(character.color->a * Alpha()) : GetColor();
}

void Label::AddGlyphs(Mesh& mesh, const Rect& rect, bool outlines) const {
    for (int index = 0; index < CharacterCount(); ++index) {
        const Glyph& glyph = layout_.Items()[index].glyph;
        if (glyph.picture == PictureId::None) continue;
        Quad corners = CornersAt(index, rect);
        // With an outline this runs twice for a glyph that is drawn, once in each pass. A modifier
        // that answers differently the second time pulls letter and outline apart.
        if (modifier_) modifier_(index, corners);
        const Vector2 size = glyph.box.Size() * fittedSize_;
        const Color color = ColorOf(parsed_.characters[index]);

        if (!outlines) {
            mesh.Use({glyph.picture}, size);
            // A glyph with its own colours takes only the fading from the text colour, and gets no
            // outline.
            mesh.AddQuad(corners, glyph.hasOwnColors ? Color::White().WithAlpha(color.a) : color);
        } else if (!glyph.hasOwnColors) {
            const Halo outline{outlineColor_.WithAlpha(outlineColor_.a * color.a), outlineWidth_};
            outline.Add(mesh, glyph.picture, size, corners);
        }
    }
}

void Label::AddRules(Mesh& mesh, const DrawArea& area, bool RichText::Character::* flag, float height) const {
    const auto items = layout_.Items();
    const auto& characters = parsed_.characters;
    for (std::size_t first = 0; first < items.size(); ++first) {
        if (!(characters[first].*flag) || items[first].isSpace) continue;
        std::size_t last = first;
        for (std::size_t next = first + 1;
             next < items.size() && characters[next].*flag && items[next].line == items[first].line; ++next) {
            // Spaces are bridged but never end a bar: "a b " is ruled from a to b.
            if (!items[next].isSpace) last = next;
        }

        // `height` is the middle of the bar. At size 40 an underline is 3.2 thick and spans 7.2 to
        // 4 below the baseline.
        const Vector2 from = PenOf(items[first], area.rect) + Vector2(0, height - RuleThickness / 2) * fittedSize_;
        const Vector2 size(items[last].x + items[last].glyph.advance - items[first].x, RuleThickness);
        RoundedRect{Rect::FromSize(from, size * fittedSize_)}.AddFill(mesh, ColorOf(characters[last]), area.pixel);
        // Resumes after the last ruled character; trailing spaces are then skipped one by one.
        first = last;
    }
}

}  // namespace Vellamir::Engine
