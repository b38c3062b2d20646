// A configuration document of the data folder, read by the game's own start-up steps. The first byte chooses the
// document and, for the descriptors, whether the input is the whole file or only its content, which the file then
// holds as text. Whatever a document holds, the start-up must finish.

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "Common/Configs/ConfigWithDownloadableContent.h"
#include "Common/UI/Screens/LoadingScreen.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Platform/Desktop/DataFolders.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Startup/GameResources.h"
#include "WordSearch/Startup/LoadSteps.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "fuzz/FuzzEngine.h"

namespace Vellamir::Fuzzing {
namespace {

using namespace WordSearch;

// The overlay first: it is the only one that is not a descriptor.
constexpr std::array<const char*, 6> Documents{"config.json",         "collectionsConfig.json",
                                               "levelsConfigV3.json", "localizationConfig.json",
                                               "missionsConfig.json", "themesConfig.json"};

std::string Descriptor(std::string_view content) {
    return Engine::ToJson(
        Common::ConfigWithDownloadableContent{.name = "fuzz", .url = "file://fuzz", .content = std::string(content)});
}

/// The shipped document, with only the first few levels and themes: the others take most of the time of a run and
/// reach no other code.
std::string Small(const char* name) {
    const std::string text = Engine::FileSystem().Read(Platform::GameDataFolder() / name);
    const std::string_view document(name);
    if (document != "levelsConfigV3.json" && document != "themesConfig.json") return text;
    auto descriptor = Engine::FromJson<Common::ConfigWithDownloadableContent>(text);
    Engine::Json records = Engine::ParseJson(descriptor.content.value());
    records.erase(records.begin() + std::min<std::ptrdiff_t>(std::ssize(records), 6), records.end());
    descriptor.content = records.dump();
    return Engine::ToJson(descriptor);
}

/// A loader whose document is broken keeps nothing, and what asks it then fails with an ordinary error, which the
/// game's loop logs. Anything else escapes.
template <class Use>
void Tolerating(Use&& use) {
    try {
        use();
    } catch (const Engine::Error&) {
    }
}

/// Asks for what the loaders made of their documents, as the menus and boards would.
void UseWhatWasLoaded(FuzzEngine& engine) {
    const auto levels = LevelConfigsManager::Instance();
    for (const auto& level : levels->AllLevelConfigs()) Tolerating([&] { level->Recipe().Words(); });
    const auto board = levels->GetLevelConfig(1)->GetBoardConfigAsync();
    engine.RunUntil([&] { return board.IsCompleted(); });

    Tolerating([] {
        for (const ThemeDefinition& theme : ThemesConfig::GetThemeDefinitions(true)) {
            for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
                Tolerating([&] { ThemesConfig::GetJSONBoardConfig(theme, difficulty); });
            }
        }
    });
    Tolerating([] { CollectionsConfig::Instance()->GetCollectionItemDatas(); });
    for (const std::string& term : Engine::Localization::Terms()) Engine::Localization::Translate(term);
}

}  // namespace
}  // namespace Vellamir::Fuzzing

using namespace Vellamir::Fuzzing;
using namespace Vellamir::WordSearch;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEngine& engine = []() -> FuzzEngine& {
        auto* made = new FuzzEngine();
        made->UseOwnDataFolder();
        return *made;
    }();
    static const std::array<std::string, Documents.size()> shipped = [] {
        std::array<std::string, Documents.size()> texts;
        for (std::size_t document = 0; document < Documents.size(); ++document)
            texts[document] = Small(Documents[document]);
        return texts;
    }();
    if (size == 0) return 0;

    const std::size_t document = data[0] % Documents.size();
    const bool whole = document == 0 || (data[0] / Documents.size()) % 2 == 1;
    const std::string_view input = AsText(data + 1, size - 1);
    for (std::size_t other = 0; other < Documents.size(); ++other) {
        engine.WriteDataFile(Documents[other], other != document ? shipped[other]
                                               : whole           ? std::string(input)
                                                                 : Descriptor(input));
    }
    engine.Restart();
    AddGameResources();

    auto& screen = Vellamir::Engine::SceneObject::Create("LoadingScreen").Add<Vellamir::Common::LoadingScreen>();
    const auto load = screen.Load(LoadSteps());
    if (!engine.RunUntil([&] { return load.IsCompleted(); }, 120)) Broken("the start-up did not finish");
    try {
        load.Result();
    } catch (const std::exception& error) {
        Broken(std::string("the start-up failed: ") + error.what());
    }
    UseWhatWasLoaded(engine);
    return 0;
}
