#pragma once

#include <array>
#include <map>

#include "Engine/Graphics/Font.h"
#include "Platform/Drawing/Typeface.h"

namespace Vellamir::Platform {

/// Quicksand, with the emoji sprites standing in for the characters it lacks.
class Fonts final : public Engine::IFonts {
public:
    /// Throws when one of the system's font files is missing.
    Fonts();

    Engine::FontMetrics Metrics(Engine::Font font) override;
    Engine::Glyph GlyphOf(Engine::Font font, char32_t character) override;
    float Kerning(Engine::Font font, char32_t left, char32_t right) override;

private:
    struct Weight {
        Typeface face;
        std::map<char32_t, Engine::Glyph> glyphs;
        std::map<std::pair<char32_t, char32_t>, float> kerning;
    };

    Weight& WeightOf(Engine::Font font) { return weights_.at(static_cast<std::size_t>(font)); }
    Engine::Glyph Load(Engine::Font font, char32_t character);

    std::array<Weight, 4> weights_;
};

}  // namespace Vellamir::Platform
