#include "content/DataFolder.h"

#include <map>

#include <fmt/format.h>

#include "content/Files.h"
#include "content/Levels.h"
#include "content/Missions.h"
#include "content/Table.h"
#include "content/Texts.h"
#include "content/Themes.h"

namespace Vellamir::Content {
namespace {

Json BuildCollections(const std::vector<Row>& items) {
    Json collections = Json::array();
    for (const auto& item : items) {
        collections.push_back({{"id", item.Text("Item")}, {"nStarToUnlock", item.Integer("Stars")}});
    }
    return collections;
}

/// A descriptor's address only says where it was published; the game never fetches it.
Json Descriptor(const std::string& key, const std::string& version, const std::string& content) {
    const std::string name = fmt::format("{}_{}", key, version);
    return {{"name", name},
            {"url", fmt::format("https://config.tessaly.example/levelconfigs/tessaly_{}.json", name)},
            {"content", content}};
}

/// The game's keys are booleans, numbers and texts, so structured values travel as JSON text.
Json FlattenConfig(Json config) {
    for (Json& value : config) {
        if (value.is_structured()) value = value.dump();
    }
    return config;
}

}  // namespace

void BuildDataFolder(const std::filesystem::path& assets, const std::filesystem::path& data,
                     const std::string& version) {
    const auto texts = ReadTexts(assets / "texts");
    const auto themes = ReadThemes(assets / "themes");
    const auto levels = BuildLevels(ReadTable(assets / "levels.csv"), ReadTable(assets / "layouts.csv"), themes);
    const std::map<std::string, std::string> contents{
        {"collectionsConfig", BuildCollections(ReadTable(assets / "collections.csv")).dump()},
        {"levelsConfigV3", levels.dump()},
        {"localizationConfig", BuildLocalization(texts)},
        {"missionsConfig", BuildMissions(ReadTable(assets / "missions.csv"), texts).dump()},
        {"themesConfig", BuildThemes(themes).dump()}};

    // The game reads the collections both from their file and from this key; one source keeps the two alike.
    Json config = ReadJson(assets / "config.json");
    config["collectionsConfig"] = Descriptor("collectionsConfig", version, contents.at("collectionsConfig"));

    std::filesystem::create_directories(data);
    for (const auto& [key, content] : contents) {
        WriteText(data / (key + ".json"), Descriptor(key, version, content).dump(2));
    }
    WriteText(data / "config.json", FlattenConfig(config).dump(2));
}

}  // namespace Vellamir::Content
