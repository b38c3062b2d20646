/*
 * Checks how configuration reaches the game from built-in defaults, from the shipped file, and
 * from loaders that each read a file of their own. The fixture writes a file into a temporary data
 * folder, restarts the engine on it and registers the assets again, so that each case begins with
 * a fresh load. Broken input must cost as little as possible: it is logged, and a default or an
 * empty value takes its place.
 */
#include <gmock/gmock.h>

#include "Common/Configs/ConfigWithDownloadableContentLoader.h"
#include "Common/Configs/LocalConfigManager.h"
#include "Engine/Device/FileSystem.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

// Both fields start at 0, so a result of 0 tells a failed parse from a text that was read.
struct Costs {
    int HintCost = 0;
    int StarPerWord = 0;

    JSON_FIELDS(Costs, HintCost, StarPerWord)
};

// The content is JSON text inside a JSON string and is parsed a second time here. If it is absent,
// the empty text makes that second parse fail, and the loader has to cope with the error.
class NumbersConfig final : public ConfigWithDownloadableContentLoader<NumbersConfig> {
public:
    std::string RemoteConfigKey() const override { return "numbers"; }

    std::vector<int> numbers;

private:
    void ParseConfig(const ConfigWithDownloadableContent& config) override {
        numbers = Engine::FromJson<std::vector<int>>(config.content.value_or(""));
    }
};

class ConfigTest : public Testing::EngineTest {
protected:
    /// Starts again on a data folder that holds this file, under a name that a URL would have to escape.
    void Ship(const std::string& fileName, std::string_view text) {
        // The folder and the file have to be in place before the restart, since the assets
        // registered after it read from there.
        info.dataFolder = folder.Path() / "my data #1 %20";
        Engine::FileSystem().Replace(info.dataFolder / fileName, text);
        Restart();
        Engine::Resources::AddAsset<LocalConfigData>("LocalConfigData", LocalConfigData::LoadShipped);
        Engine::Resources::AddAsset<NumbersConfig>("NumbersConfig");
    }

    static LocalConfigManager& Manager() { return *LocalConfigManager::Instance(); }
};

TEST_F(ConfigTest, TheDefaultsServeWithNoSetUp) {
    // The built-in hint cost is the largest int. A failed parse would give 0, so this number
    // proves that the default text itself was parsed.
    EXPECT_EQ(Manager().ParseGameSettings<Costs>().HintCost, 2147483647);
    EXPECT_EQ(Manager().ParseDailyChallengeChain<Engine::Json>()->at("dailyChallenges").size(), 5);
    EXPECT_EQ(Manager().ParsedDailyGifts<Engine::Json>().at("amounts").size(), 7);
    EXPECT_EQ(Manager().GetParsedMissionSettings<Engine::Json>().at("unlockedAtPlayerLevel").get<int>(), 3);
    const Engine::Json items = Engine::ParseJson(Manager().ParsedCollectionItemsData()->content.value());
    EXPECT_EQ(items.at(9).at("nStarToUnlock").get<int>(), 550);
}

TEST_F(ConfigTest, TheShippedFileHoldsOnlyKnownKeysAndNoBackend) {
    Engine::Resources::AddAsset<LocalConfigData>("LocalConfigData", LocalConfigData::LoadShipped);
    // Differing from the built-in settings shows that the shipped file was read and did not fall
    // back to the defaults.
    EXPECT_NE(Manager().ConfigData()->gameSettings, LocalConfigData().gameSettings);
    EXPECT_EQ(Manager().GetApiUrl(), "");
}

TEST_F(ConfigTest, ABadKeyOrFileCostsOnlyItself) {
    Ship("config.json", R"({"freeCoinsAmount":"lots","typo":1,"missionsEnabled":false})");
    // The coins keep their default of 20 because the text "lots" is not a number. That key and the
    // unknown one make the two messages, while the valid flag beside them still applies.
    EXPECT_EQ(Manager().ConfigData()->freeCoinsAmount, 20);
    EXPECT_FALSE(Manager().ConfigData()->missionsEnabled);
    EXPECT_EQ(log.Take("Skipped the configuration key"), 2);

    // The first text is cut short, and the second is valid JSON but not an object. The flag that
    // the file before had switched off is back at its default, so nothing of the old configuration
    // survives.
    for (const auto* garbage : {"{", "[1]"}) {
        Ship("config.json", garbage);
        EXPECT_TRUE(Manager().ConfigData()->missionsEnabled);
        EXPECT_EQ(log.Take("using the defaults"), 1);
    }
}

TEST_F(ConfigTest, TextsThatDoNotParseGiveTheFailureValues) {
    LocalConfigData& data = *Manager().ConfigData();
    data.gameSettings = R"({"HintCost":5,"StarPerWord":"x"})";
    // One bad field spoils the whole struct: the valid HintCost of 5 is dropped as well.
    EXPECT_EQ(Manager().ParseGameSettings<Costs>().HintCost, 0);
    EXPECT_EQ(log.Take("Expected a 32-bit integer"), 1);

    data.dailyChallengeChain = "nonsense";
    EXPECT_FALSE(Manager().ParseDailyChallengeChain<Costs>());
    EXPECT_EQ(log.Take("Error parsing dailyChallengeChain: "), 1);

    data.missionsSettings = "";
    Manager().GetParsedMissionSettings<Costs>();
    EXPECT_EQ(log.Take("missionsSettings is null or empty!"), 1);
}

TEST_F(ConfigTest, TheFirstManagerStaysEvenWithoutAnAsset) {
    const Engine::Handle first = Engine::SceneObject::Create("First").Add<LocalConfigManager>();
    const Engine::Handle second = Engine::SceneObject::Create("Second").Add<LocalConfigManager>();
    Step();
    // The second manager removes itself by the end of the frame, and the first stays the instance
    // although it has no data assigned.
    EXPECT_FALSE(second);
    EXPECT_EQ(LocalConfigManager::Instance(), first);
    EXPECT_THROW(first->GetParsedMissionSettings<Costs>(), Engine::MissingObjectError);
    EXPECT_EQ(log.Take("LocalConfigData is not assigned!"), 1);
}

TEST_F(ConfigTest, ALoaderReadsItsFileOnceUntilItIsDeactivated) {
    Ship("numbers.json", R"({"name":"spring","content":"[1,2]"})");
    NumbersConfig& loader = *NumbersConfig::Instance();
    const auto first = loader.Initialize();
    // A second call during loading returns a task that is already complete, though the numbers are
    // not there yet. Code that needs them has to await the first task.
    EXPECT_TRUE(loader.Initialize().IsCompleted());
    EXPECT_EQ(loader.InitializationState(), InitializationState::IsInitializing);
    Await(first);
    EXPECT_THAT(loader.numbers, testing::ElementsAre(1, 2));
    EXPECT_EQ(NumbersConfig::RemoteConfigKeysToConfigurationNames().at("numbers"), "spring");

    // Clearing the list shows whether the file is read again: a finished loader leaves it empty,
    // and only deactivating and activating makes the next call load.
    loader.numbers.clear();
    Await(loader.Initialize());
    EXPECT_TRUE(loader.numbers.empty());
    loader.Deactivate();
    loader.Activate();
    Await(loader.Initialize());
    EXPECT_EQ(loader.numbers.size(), 2);

    runtime->NotifyQuit();
    EXPECT_EQ(loader.InitializationState(), InitializationState::None);
}

TEST_F(ConfigTest, ALoaderSurvivesAMissingOrBrokenFile) {
    struct Case {
        const char* fileName;
        const char* text;
        int errors;
    };
    // The first case ships a file under another name, so the loader finds none and logs one error
    // more than for an unusable text. In every case it must still end as Initialized, or callers
    // would wait for it without end.
    for (const auto& [fileName, text, errors] : {Case{"other.json", "", 2},
                                                 {"numbers.json", "garbage", 1},
                                                 {"numbers.json", "null", 1},
                                                 {"numbers.json", R"({"name":"no content"})", 1}}) {
        Ship(fileName, text);
        Await(NumbersConfig::Instance()->Initialize());
        EXPECT_EQ(NumbersConfig::Instance()->InitializationState(), InitializationState::Initialized);
        EXPECT_EQ(log.Take(Engine::LogLevel::Error, ""), errors) << text;
        EXPECT_EQ(log.Take("Missing or broken bundled configuration."), 1) << text;
    }
}

}  // namespace
}  // namespace Vellamir::Common
