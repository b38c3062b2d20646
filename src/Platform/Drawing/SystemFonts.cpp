#include "Platform/Drawing/SystemFonts.h"

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Platform::SystemFonts {
namespace {

/// Where Debian's font packages put their TrueType files, for the package and for a build from source alike.
constexpr std::string_view Folder = "/usr/share/fonts/truetype";

}  // namespace

std::filesystem::path Find(const SystemFont& font) {
    std::filesystem::path file = std::filesystem::path(Folder) / font.folder / font.file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw Engine::IoError(
            fmt::format("the font {} is missing: install the package {}", file.string(), font.package));
    }
    return file;
}

void CheckAll() {
    for (const SystemFont& font : {QuicksandBold, QuicksandMedium, QuicksandRegular, QuicksandLight, Icons, Emoji}) {
        Find(font);
    }
}

}  // namespace Vellamir::Platform::SystemFonts
