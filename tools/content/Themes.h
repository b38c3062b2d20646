#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/Files.h"

namespace Vellamir::Content {

struct Wording {
    std::string title;
    std::vector<std::string> words;
};

struct Theme {
    std::string name;  ///< What the table of levels calls it: "fruit" for the file "01-fruit.json".
    std::string id;    ///< What saves and the daily chain call it: its name, unless the file gives an "id".
    std::string icon;  ///< One emoji.
    std::string unlockType;
    std::string unlockValue;
    std::map<std::string, Wording> wordings;  ///< By language code; every language is there.
};

/// The themes of a folder in the order of their file names, which is the order the player sees.
std::vector<Theme> ReadThemes(const std::filesystem::path& folder);

/// The game's theme definitions.
Json BuildThemes(const std::vector<Theme>& themes);

}  // namespace Vellamir::Content
