#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SDL_ttf.h>

#include "Engine/Math/Rect.h"
#include "Platform/Drawing/SdlSurface.h"

namespace Vellamir::Platform {

/// A font file, opened when first needed; `IoError` is thrown then if it cannot be. Measures are in units of the font
/// size, from the pen on the baseline, y up.
class Typeface {
public:
    struct Measures {
        Engine::Rect ink;
        float advance = 0;
    };

    explicit Typeface(std::filesystem::path file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t character);
    Measures Measure(char32_t character);
    /// With kerning and ligatures.
    float Width(const std::string& text);
    float LineHeight();

    /// What `box` holds of a text in white, stretched to `size`. `ink` is that of the text.
    Bitmap Paint(const std::string& text, const Engine::Rect& ink, const Engine::Rect& box, Engine::Vector2Int size);
    /// For a font of coloured bitmaps, which has one size only: a text in that size, and the pixels it measures.
    Bitmap PaintBitmaps(const std::string& text);
    Engine::Vector2Int PixelsOf(const std::string& text);

private:
    TTF_Font* At(int pixels);

    std::filesystem::path file_;
    std::map<int, SdlPointer<TTF_Font, TTF_CloseFont>> sizes_;
};

}  // namespace Vellamir::Platform
