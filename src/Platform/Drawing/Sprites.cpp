/*
 * Turns a sprite's name into its natural size and a picture registered with Pictures. The prefix
 * of the name picks the source: the icon font, the emoji font, or otherwise an SVG file under the
 * art folder. Each loader first checks the name and measures it, then hands over a closure that
 * paints at whatever size it is given, so a lookup itself rasterises no SVG. Results stay in
 * known_, which every lookup consults first.
 */
#include "Platform/Drawing/Sprites.h"

#include <fstream>
#include <sstream>

#include <SDL_image.h>

#include "Engine/Core/PerRun.h"
#include "Engine/Text/Unicode.h"
#include "Platform/Drawing/Filters.h"
#include "Platform/Drawing/Pictures.h"
#include "Platform/Drawing/SystemFonts.h"

namespace Vellamir::Platform {

using namespace Engine;

namespace {

constexpr std::string_view IconPrefix = "icon:";
constexpr std::string_view EmojiPrefix = "emoji:";
constexpr Vector2 IconSize{64, 64};

/// Positioned at the value of an attribute of the tag; empty when there is none.
std::istringstream Attribute(const std::string& tag, const std::string& name) {
    // Skips the name, the equals sign and the opening quote: for width="24" the value starts 7
    // characters on. White space must come before the name, so that stroke-width is not taken for
    // width.
    for (auto at = tag.find(name + '='); at != tag.npos; at = tag.find(name + '=', at + 1)) {
        const auto value = at + name.size() + 2;
        if (Unicode::IsWhiteSpace(tag[at - 1]) && value < tag.size()) return std::istringstream(tag.substr(value));
    }
    return {};
}

/// Read from the root element, because SDL tells a size only by rasterising.
Vector2 SizeOfSvg(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string tag;
    // Splitting at '>' keeps a tag that runs over several lines in one piece.
    while (std::getline(stream, tag, '>')) {
        if (tag.find("<svg") == tag.npos) continue;
        Vector2 size{};
        if (Attribute(tag, "width") >> size.x && Attribute(tag, "height") >> size.y) return size;
        Vector2 origin{};
        // A viewBox of "0 0 32 16" gives 32 by 16.
        Attribute(tag, "viewBox") >> origin.x >> origin.y >> size.x >> size.y;
        return size;
    }
    return {};
}

Bitmap PaintSvg(const std::filesystem::path& file, Vector2 naturalSize, Vector2Int size) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return {};
    // Height 0 lets SDL derive it from the width. The call leaves the stream open, so it is closed
    // before the result is checked.
    SdlSurface surface(IMG_LoadSizedSVG_RW(stream, size.x, 0));
    SDL_RWclose(stream);
    if (!surface) return {};

    // SDL rounds up, and a half-covered last row would show as a seam between tiles.
    const int wholeRows = FloorToInt(naturalSize.y * static_cast<float>(size.x) / naturalSize.x + 0.01F);
    surface->w = std::min(surface->w, size.x);
    // A 24 by 10 picture painted 50 wide comes to 20.83 rows, so 20 are kept. The 0.01 saves a row
    // when rounding leaves a whole number slightly low.
    surface->h = std::clamp(wholeRows, 1, surface->h);
    return ToBitmap(std::move(surface));
}

}  // namespace

Sprites::Sprites(std::filesystem::path artFolder)
    : artFolder_(std::move(artFolder)),
      icons_(SystemFonts::Find(SystemFonts::Icons)),
      emoji_(SystemFonts::Find(SystemFonts::Emoji)) {}

// Failures are remembered too, so a name that gave nothing is not tried again.
std::optional<SpriteInfo> Sprites::Find(std::string_view name) {
    const auto found = known_.find(name);
    return found != known_.end() ? found->second : known_.emplace(name, Load(name)).first->second;
}

std::optional<SpriteInfo> Sprites::Load(std::string_view name) {
    if (name.starts_with(IconPrefix)) return LoadIcon(std::string(name.substr(IconPrefix.size())));
    if (name.starts_with(EmojiPrefix)) return LoadEmoji(std::string(name.substr(EmojiPrefix.size())));
    return LoadSvg(std::string(name));
}

std::optional<SpriteInfo> Sprites::LoadSvg(const std::string& name) const {
    // A name may come from downloaded content, and must not lead out of the folder.
    if (name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos) return std::nullopt;
    // An absolute path on the right would replace artFolder_; slashes further in still reach
    // subfolders.
    const std::filesystem::path file = artFolder_ / (name + ".svg");
    const Vector2 natural = SizeOfSvg(file);
    if (natural.x <= 0 || natural.y <= 0) return std::nullopt;
    // Captures copies only, whereas the icon and emoji closures use this object's fonts and need
    // it to stay in place.
    const auto paint = [file, natural](Vector2Int size) { return PaintSvg(file, natural, size); };
    return SpriteInfo{PerRun<Pictures>().Add(natural, paint, Pictures::Threads::Any), natural};
}

std::optional<SpriteInfo> Sprites::LoadIcon(const std::string& name) {
    // The font joins the letters of an icon's name into that icon, one square wide.
    if (name.size() < 2 || std::abs(icons_.Width(name) - 1) > 0.1F) return std::nullopt;
    const auto paint = [this, name](Vector2Int size) {
        const Rect square{{0, 0}, {1, 1}};
        return icons_.Paint(name, {}, square, size);
    };
    return SpriteInfo{PerRun<Pictures>().Add(IconSize, paint), IconSize, true};
}

std::optional<SpriteInfo> Sprites::LoadEmoji(const std::string& text) {
    if (text.empty() || !emoji_.Has(Unicode::Decode(text).front())) return std::nullopt;
    const Vector2 natural = emoji_.PixelsOf(text);
    if (natural.x <= 0 || natural.y <= 0) return std::nullopt;
    const auto paint = [this, text](Vector2Int size) {
        Bitmap full = emoji_.PaintBitmaps(text);
        // Only shrinks: a bitmap 128 wide is resampled for 64 but returned as it is for 200, so
        // the result can be smaller than asked.
        return size.x >= full.width ? full : Filters::Resample(full, {{}, full.Size()}, size);
    };
    return SpriteInfo{PerRun<Pictures>().Add(natural, paint), natural};
}

}  // namespace Vellamir::Platform
