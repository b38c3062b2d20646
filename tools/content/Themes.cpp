/*
 * Reads one theme from each JSON file of a folder and builds the game's theme definitions from
 * them. ReadTheme gathers the names, the unlock condition and the wording in each language, and
 * BuildThemes flattens these into one object per theme, in the order it is given.
 */
#include "content/Themes.h"

#include "content/Languages.h"

namespace Vellamir::Content {
namespace {

Theme ReadTheme(const std::filesystem::path& file) try {
    const Json source = ReadJson(file);
    const std::string stem = file.stem();

    Theme theme;
    // "01-fruit" gives "fruit". With no hyphen, find returns npos, to which adding 1 gives 0, so
    // the whole stem is the name.
    theme.name = stem.substr(stem.find('-') + 1);
    theme.id = source.value("id", theme.name);
    theme.icon = source.at("icon");
    if (source.contains("unlock")) {
        const Json& unlock = source.at("unlock");
        // Without an "unlock" both fields stay empty. Anything without a "coin" is taken as a
        // "level", and at() throws if that is missing too.
        theme.unlockType = unlock.contains("coin") ? "coin" : "level";
        theme.unlockValue = std::to_string(unlock.at(theme.unlockType).get<int>());
    }
    for (const auto& language : Languages) {
        const Json& wording = source.at(language.code);
        theme.wordings[language.code] = {wording.at("title"), wording.at("words")};
    }
    return theme;
} catch (const Json::exception& error) {
    throw AssetError(file, error.what());
}

}  // namespace

std::vector<Theme> ReadThemes(const std::filesystem::path& folder) {
    std::vector<Theme> themes;
    for (const auto& file : ListFiles(folder, ".json")) themes.push_back(ReadTheme(file));
    return themes;
}

Json BuildThemes(const std::vector<Theme>& themes) {
    Json definitions = Json::array();
    for (const auto& theme : themes) {
        Json definition{{"id", theme.id},
                        {"image", theme.icon},
                        {"unlockType", theme.unlockType},
                        {"unlockValue", theme.unlockValue}};
        for (const auto& [code, wording] : theme.wordings) {
            // English takes the plain keys "title" and "words"; another code such as "fr" takes
            // "title_fr" and "words_fr".
            const std::string suffix = code == "en" ? "" : "_" + code;
            definition["title" + suffix] = wording.title;
            definition["words" + suffix] = wording.words;
        }
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

}  // namespace Vellamir::Content
