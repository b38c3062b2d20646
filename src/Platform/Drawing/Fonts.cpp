/*
 * Gives text its line metrics, glyphs and kerning in four weights. Each weight keeps a typeface
 * and two caches, filled on first use by `GlyphOf`, through `Load`, and by `Kerning`; nothing is
 * dropped from them. `Load` only measures a character and registers a function that paints it at a
 * requested size.
 */
#include "Platform/Drawing/Fonts.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Text/Unicode.h"
#include "Platform/Drawing/Pictures.h"
#include "Platform/Drawing/SystemFonts.h"

namespace Vellamir::Platform {

using namespace Engine;

namespace {

/// Room around the ink for its smoothed edge.
constexpr float Margin = 0.07F;
constexpr float EmojiHeight = 1.1F;

/// Joiners, direction marks and variation selectors.
bool IsInvisible(char32_t character) {
    return (character >= 0x200B && character <= 0x200F) || (character >= 0xFE00 && character <= 0xFE0F);
}

}  // namespace

// `WeightOf` indexes by the number of the `Font` value, so this order must follow that enum.
Fonts::Fonts()
    : weights_{{{Typeface(SystemFonts::Find(SystemFonts::QuicksandBold))},
                {Typeface(SystemFonts::Find(SystemFonts::QuicksandMedium))},
                {Typeface(SystemFonts::Find(SystemFonts::QuicksandRegular))},
                {Typeface(SystemFonts::Find(SystemFonts::QuicksandLight))}}} {}

FontMetrics Fonts::Metrics(Font font) {
    // The box of H includes the margin that `Load` added, so it is taken off again.
    return {.lineHeight = WeightOf(font).face.LineHeight(), .capHeight = GlyphOf(font, U'H').box.max.y - Margin};
}

Glyph Fonts::GlyphOf(Font font, char32_t character) {
    auto& glyphs = WeightOf(font).glyphs;
    const auto found = glyphs.find(character);
    // `Load` may itself add H to this map through `Metrics`, which a std::map allows without
    // disturbing the reference to it.
    return found != glyphs.end() ? found->second : glyphs.emplace(character, Load(font, character)).first->second;
}

Glyph Fonts::Load(Font font, char32_t character) {
    if (IsInvisible(character)) return {};
    Typeface& face = WeightOf(font).face;
    const std::string text = Unicode::Encode(character);
    if (!face.Has(character)) {
        if (Unicode::IsWhiteSpace(character)) return {.advance = face.Measure(U' ').advance};
        if (const auto emoji = Service<ISprites>().Find("emoji:" + text)) {
            const Vector2 size = emoji->size * (EmojiHeight / emoji->size.y);
            // Centred on half the height of a capital: if that is 0.7, an emoji 1.1 high runs from
            // -0.2 to 0.9.
            return {emoji->id, Rect::FromSize({0, (Metrics(font).capHeight - size.y) / 2}, size), size.x, true};
        }
    }

    const Typeface::Measures measures = face.Measure(character);
    if (measures.ink.IsEmpty()) return {.advance = measures.advance};
    const Rect box = measures.ink.Grown(Vector2(Margin));
    // Holds a reference to the typeface, so this object must outlive every use of the function.
    const auto paint = [&face, text, ink = measures.ink, box](Vector2Int size) {
        return face.Paint(text, ink, box, size);
    };
    return {PerRun<Pictures>().Add(box.Size(), paint), box, measures.advance};
}

float Fonts::Kerning(Font font, char32_t left, char32_t right) {
    Weight& weight = WeightOf(font);
    // The zero goes in first, so a pair with a missing character is remembered as unkerned.
    const auto [entry, isNew] = weight.kerning.try_emplace({left, right}, 0.0F);
    if (isNew && weight.face.Has(left) && weight.face.Has(right)) {
        // SDL's own kerning query reads a table that modern fonts lack, but its text measure shapes the pair properly.
        // The bars keep overhanging ink out of the widths.
        const auto width = [&](std::u32string text) { return weight.face.Width(Unicode::Encode(U"|" + text + U"|")); };
        // The bars cancel out. If two bars measure 6, the letters 10 and 8, and the pair closes up
        // by 1, this is 23 - 16 - 14 + 6 = -1.
        entry->second = width({left, right}) - width({left}) - width({right}) + width({});
    }
    return entry->second;
}

}  // namespace Vellamir::Platform
