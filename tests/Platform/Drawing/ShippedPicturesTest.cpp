/*
 * Loads every file under the game's art folder as an SVG and measures how opaque it comes out, to
 * catch pictures that fail to load, come out nearly empty or use elements the loader skips.
 */
#include <fstream>
#include <memory>
#include <regex>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Platform/Desktop/DataFolders.h"

namespace Vellamir::Platform {
namespace {

/// The mean opacity of a picture, from 0 to 1; 0 when it cannot be drawn.
double Coverage(const std::string& svg) {
    constexpr int Side = 96;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // The load leaves the source open, so each of the two has its own owner. A failed load gives
    // 0, which the test's lower bound then rejects.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), Side, Side), SDL_FreeSurface);
    if (!surface) return 0;
    const auto* rgba = static_cast<const Uint8*>(surface->pixels);
    double alpha = 0;
    // Alpha is the fourth byte of each pixel, hence the start at 3.
    for (int at = 3; at < surface->h * surface->pitch; at += 4) alpha += rgba[at];
    return alpha / (255.0 * surface->w * surface->h);
}

TEST(ShippedPicturesTest, EachIsDrawnInFullAndBackgroundsLetTheBackdropThrough) {
    // The word boundary keeps longer names, such as textPath, from matching.
    const std::regex ignoredByTheLoader("<(text|use|image|filter|mask|clipPath|pattern)\\b");
    int pictures = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(GameDataFolder() / "art")) {
        if (!file.is_regular_file()) continue;
        SCOPED_TRACE(file.path());
        std::ifstream in(file.path());
        const std::string svg(std::istreambuf_iterator<char>(in), {});
        const double coverage = Coverage(svg);
        EXPECT_FALSE(std::regex_search(svg, ignoredByTheLoader));
        EXPECT_GT(coverage, 0.02);
        if (file.path().parent_path().filename() == "backgrounds") EXPECT_LT(coverage, 0.55);
        ++pictures;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace Vellamir::Platform
