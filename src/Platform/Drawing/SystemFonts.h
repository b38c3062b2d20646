#pragma once

#include <filesystem>
#include <string_view>

namespace Vellamir::Platform {

/// A font that the game draws with, from one of the system's font packages.
struct SystemFont {
    std::string_view file;
    /// Below the system's folder of TrueType fonts.
    std::string_view folder;
    std::string_view package;
};

namespace SystemFonts {

inline constexpr SystemFont QuicksandBold{"Quicksand-Bold.ttf", "quicksand", "fonts-quicksand"};
inline constexpr SystemFont QuicksandMedium{"Quicksand-Medium.ttf", "quicksand", "fonts-quicksand"};
inline constexpr SystemFont QuicksandRegular{"Quicksand-Regular.ttf", "quicksand", "fonts-quicksand"};
inline constexpr SystemFont QuicksandLight{"Quicksand-Light.ttf", "quicksand", "fonts-quicksand"};
inline constexpr SystemFont Icons{"MaterialIcons-Regular.ttf", "material-design-icons-iconfont",
                                  "fonts-material-design-icons-iconfont"};
inline constexpr SystemFont Emoji{"NotoColorEmoji.ttf", "noto", "fonts-noto-color-emoji"};

/// Where the font's package puts it. Throws an `IoError` that names the file and its package when it is not there.
std::filesystem::path Find(const SystemFont& font);

/// Throws as `Find` does for the first font that is missing.
void CheckAll();

}  // namespace SystemFonts
}  // namespace Vellamir::Platform
