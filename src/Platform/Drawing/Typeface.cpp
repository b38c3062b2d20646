#include "Platform/Drawing/Typeface.h"

#include <bit>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Platform/Drawing/Filters.h"

namespace Vellamir::Platform {

using namespace Engine;

namespace {

/// SDL measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int MeasuringSize = 1000;
constexpr SDL_Color White{255, 255, 255, 255};

float InFontSizes(int pixels) {
    return static_cast<float>(pixels) / MeasuringSize;
}

}  // namespace

Typeface::Typeface(std::filesystem::path file) : file_(std::move(file)) {}

Typeface::~Typeface() {
    // SDL counts its initialisations: there was one for each size.
    const std::size_t opened = sizes_.size();
    sizes_.clear();
    for (std::size_t i = 0; i < opened; ++i) TTF_Quit();
}

TTF_Font* Typeface::At(int pixels) {
    if (const auto found = sizes_.find(pixels); found != sizes_.end()) return found->second.get();
    if (TTF_Init() != 0) throw IoError(fmt::format("Cannot start the font library: {}", SDL_GetError()));
    TTF_Font* font = TTF_OpenFont(file_.c_str(), pixels);
    if (!font) {
        const std::string message = fmt::format("Cannot open {}: {}", file_.string(), SDL_GetError());
        TTF_Quit();
        throw IoError(message);
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    sizes_[pixels].reset(font);
    return font;
}

bool Typeface::Has(char32_t character) {
    return TTF_GlyphIsProvided32(At(MeasuringSize), character) != 0;
}

Typeface::Measures Typeface::Measure(char32_t character) {
    Vector2Int min{};
    Vector2Int max{};
    int advance = 0;
    TTF_GlyphMetrics32(At(MeasuringSize), character, &min.x, &max.x, &min.y, &max.y, &advance);
    return {{Vector2(min) / float{MeasuringSize}, Vector2(max) / float{MeasuringSize}}, InFontSizes(advance)};
}

float Typeface::Width(const std::string& text) {
    return InFontSizes(PixelsOf(text).x);
}

float Typeface::LineHeight() {
    return InFontSizes(TTF_FontLineSkip(At(MeasuringSize)));
}

Bitmap Typeface::Paint(const std::string& text, const Rect& ink, const Rect& box, Vector2Int size) {
    // Drawn larger and averaged down, which places the outline to a fraction of a pixel with few sizes open.
    const float wanted = static_cast<float>(size.y) / box.Height();
    const int pixels = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(wanted * 1.5F, 64.0F, 512.0F))));
    TTF_Font* font = At(pixels);
    const Bitmap large = ToBitmap(SdlSurface(TTF_RenderUTF8_Blended(font, text.c_str(), White)));

    // SDL moves the pen to make room for ink that lies left of it or above the line.
    const auto scale = static_cast<float>(pixels);
    const Vector2 pen(std::max(-FloorToInt(ink.min.x * scale), 0),
                      std::max(TTF_FontAscent(font), CeilToInt(ink.max.y * scale)));
    const Rect area{pen + Vector2(box.min.x, -box.max.y) * scale, pen + Vector2(box.max.x, -box.min.y) * scale};
    return Filters::Resample(large, area, size);
}

Bitmap Typeface::PaintBitmaps(const std::string& text) {
    return ToBitmap(SdlSurface(TTF_RenderUTF8_Blended(At(MeasuringSize), text.c_str(), White)));
}

Vector2Int Typeface::PixelsOf(const std::string& text) {
    Vector2Int size{};
    TTF_SizeUTF8(At(MeasuringSize), text.c_str(), &size.x, &size.y);
    return size;
}

}  // namespace Vellamir::Platform
