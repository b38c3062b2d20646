// The rules of assets/README.md, checked on the files that the build made for the game.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Common/System/StringExtension.h"
#include "Engine/Text/Unicode.h"
#include "Platform/Desktop/DataFolders.h"
#include "content/Files.h"
#include "content/Languages.h"

namespace Vellamir::Content {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;

std::string ContentOf(const std::string& key) {
    return ReadJson(Platform::GameDataFolder() / (key + ".json")).at("content");
}

Json ListOf(const std::string& key) {
    return Json::parse(ContentOf(key));
}

Json Setting(const std::string& key) {
    const Json value = ReadJson(Platform::GameDataFolder() / "config.json").at(key);
    return value.is_string() ? Json::parse(value.get<std::string>()) : value;
}

/// The words as they stand on a grid.
std::vector<std::string> Reduced(const Json& words) {
    std::vector<std::string> reduced;
    for (const std::string word : words) {
        reduced.push_back(Engine::Unicode::ToUpper(Common::StringExtension::RemoveDiacritics(word)));
    }
    return reduced;
}

/// The number of the first level that matches; one past the last level if none does.
int FirstLevel(const Json& levels, const std::function<bool(const Json&)>& matches) {
    return static_cast<int>(std::find_if(levels.begin(), levels.end(), matches) - levels.begin()) + 1;
}

int LevelThatRewards(const Json& levels, const std::string& reward) {
    return FirstLevel(levels, [&](const Json& level) { return level["rewardID"] == reward; });
}

void CheckWordList(const std::vector<std::string>& words) {
    EXPECT_GE(words.size(), 30U);
    EXPECT_GE(std::ranges::count_if(words, [](const auto& word) { return word.size() <= 9; }), 20);
    for (const auto& word : words) {
        EXPECT_THAT(word, MatchesRegex("[A-Z]{4,12}"));
        const std::string backwards(word.rbegin(), word.rend());
        for (const auto& other : words) {
            if (&other == &word) continue;
            EXPECT_FALSE(other.find(word) != std::string::npos || other.find(backwards) != std::string::npos)
                << word << " lies inside " << other;
        }
    }
}

TEST(ContentRulesTest, EveryThemeHasATitleAndAPlayableWordListInEveryLanguage) {
    for (const Json& theme : ListOf("themesConfig")) {
        for (const std::string suffix : {"", "_fr", "_es", "_pt"}) {
            SCOPED_TRACE(fmt::format("assets/themes, theme {} ({}), words{}", theme["id"].dump(), theme["title"].dump(),
                                     suffix));
            EXPECT_NE(theme["title" + suffix], "");
            CheckWordList(Reduced(theme["words" + suffix]));
        }
    }
}

TEST(ContentRulesTest, ThemesHaveUsableIdsTheirOwnIconsAndAMixOfUnlocks) {
    const Json themes = ListOf("themesConfig");
    ASSERT_GE(themes.size(), 48U) << "assets/themes";
    EXPECT_EQ(themes[0]["unlockType"], "") << "assets/themes: the first theme must be free";

    std::set<std::string> ids, icons, unlockTypes;
    for (const Json& theme : themes) {
        SCOPED_TRACE("assets/themes, theme " + theme["id"].dump());
        EXPECT_THAT(theme["id"].get<std::string>(), MatchesRegex("[^_]+"));
        EXPECT_TRUE(ids.insert(theme["id"]).second) << "the id is taken";
        EXPECT_TRUE(theme["image"] != "" && icons.insert(theme["image"]).second) << "the icon is missing or taken";
        unlockTypes.insert(theme["unlockType"]);
    }
    EXPECT_THAT(unlockTypes, testing::ElementsAre("", "coin", "level"));
    EXPECT_THAT(ids, IsSupersetOf({"68", "95", "19", "71", "51"})) << "the daily challenge asks for these";
}

TEST(ContentRulesTest, TheFirstLevelIsATutorialWithATextForEachWord) {
    const Json level = ListOf("levelsConfigV3").at(0);
    EXPECT_EQ(level["boardCombinaisonMode"], "None") << "assets/levels.csv, level 1";
    for (const auto& language : Languages) {
        const std::string layout = level.value(fmt::format("manualWordsConfig_{}", language.code), "[]");
        EXPECT_EQ(Json::parse(layout).size(), 3U) << "assets/layouts.csv, level 1, " << language.column;
    }
    for (int word = 1; word <= 3; ++word) {
        EXPECT_THAT(ContentOf("localizationConfig"), HasSubstr(fmt::format("\n\"FTUEWord{}Description\",", word)));
    }
    EXPECT_THAT(ContentOf("localizationConfig"), HasSubstr("\n\"CongratsMessages/"));
}

TEST(ContentRulesTest, EveryLevelHasRoomForItsSpecialWords) {
    const Json levels = ListOf("levelsConfigV3");
    EXPECT_GE(levels.size(), 120U) << "assets/levels.csv";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}", i + 1));
        const Json& level = levels[i];
        const std::size_t nonListed = level["nNonListedWord"];
        const std::size_t special = level["lettersInSecretWords"].size() + level["lettersInMysteryWords"].size() +
                                    level["numberOfStarWords"].get<std::size_t>() + nonListed;
        EXPECT_LE(special, i == 0 ? 0 : level["maxNbWords"].get<std::size_t>());
        EXPECT_FALSE(level["boardMode"] == "OneWordAtATime" && nonListed > 0) << "a non-listed word is never asked for";
    }
}

TEST(ContentRulesTest, TheLevelsThatTeachTheBoostersLeaveLettersForTheFan) {
    const Json levels = ListOf("levelsConfigV3");
    for (int number = 2; number < LevelThatRewards(levels, "MODE_DAILYCHALLENGE"); ++number) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}", number));
        const Json& level = levels.at(number - 1);
        const std::string size = level["size"];
        // Fewer words than the shorter side cannot cover the grid, however long they are.
        EXPECT_LT(level["maxNbWords"], std::min(std::stoi(size), std::stoi(size.substr(size.find('x') + 1))));
        EXPECT_EQ(level["boardCombinaisonMode"], "None");
    }
}

TEST(ContentRulesTest, EachNoveltyArrivesOnALevelOfItsOwn) {
    const Json levels = ListOf("levelsConfigV3");
    const auto firstChange = [&](const char* key) {
        return FirstLevel(levels, [&](const Json& level) { return level[key] != levels[0][key]; });
    };

    std::map<std::string, int> arrivals;
    for (const char* key :
         {"numberOfStarWords", "lettersInSecretWords", "lettersInMysteryWords", "nNonListedWord", "boardMode"}) {
        arrivals[key] = firstChange(key);
    }
    for (const char* twist : {"BlocksOnTheGrid", "TimeLimitedGlobal", "TimeLimitedWord"}) {
        arrivals[twist] = FirstLevel(levels, [&](const Json& level) { return level["boardCombinaisonMode"] == twist; });
    }

    std::set<int> taken;
    for (const auto& [novelty, level] : arrivals) {
        EXPECT_LE(level, std::ssize(levels)) << "assets/levels.csv never has " << novelty;
        EXPECT_TRUE(taken.insert(level).second) << "assets/levels.csv, level " << level << " also brings " << novelty;
    }
}

TEST(ContentRulesTest, TheSettingsAgreeWithTheLevelsThatUnlockThings) {
    const Json levels = ListOf("levelsConfigV3");
    SCOPED_TRACE("assets/config.json against assets/levels.csv");
    EXPECT_EQ(Setting("levelForDailyFTUE"), LevelThatRewards(levels, "MODE_DAILYCHALLENGE"));
    EXPECT_EQ(Setting("levelForThemesFTUE"), LevelThatRewards(levels, "MODE_THEMES"));
    EXPECT_EQ(Setting("levelForGeniusFTUE"), LevelThatRewards(levels, "MODE_GENIUS"));
    EXPECT_EQ(Setting("missionsSettings")["unlockedAtPlayerLevel"], LevelThatRewards(levels, "FEATURE_Missions") + 1);
}

TEST(ContentRulesTest, MissionsAreHandedOutAndCanBeFinished) {
    for (const char* count : {"nDailyMissionsByDay", "nWeeklyMissionsByWeek", "nDailyMissionsSimultaneously",
                              "nWeeklyMissionsSimultaneously"}) {
        EXPECT_GT(Setting("missionsSettings").value(count, 0), 0) << "assets/config.json, " << count;
    }

    std::set<int> ids;
    std::map<std::string, int> countByPeriod;
    for (const Json& mission : ListOf("missionsConfig")) {
        SCOPED_TRACE("assets/missions.csv, mission " + mission["id"].dump());
        EXPECT_TRUE(mission["id"] > 0 && ids.insert(mission["id"].get<int>()).second) << "the id is missing or taken";
        EXPECT_GT(mission["valueToReach"], 1) << "the descriptions are in the plural";
        EXPECT_THAT(mission["reward"].get<std::string>(), MatchesRegex("[1-9][0-9]*_(COIN|STAR|HINT|FAN)"));
        EXPECT_THAT(mission["durationType"].get<std::string>(), AnyOf("Day", "Week"));
        EXPECT_NE(mission["type"], "WatchXVideos") << "nothing advances it";
        EXPECT_FALSE(mission["type"] == "PlayTheGameForXConsecutiveDays" && mission["durationType"] == "Day");
        ++countByPeriod[mission["durationType"]];
    }
    EXPECT_GE(countByPeriod["Day"], 24) << "assets/missions.csv";
    EXPECT_GE(countByPeriod["Week"], 8) << "assets/missions.csv";
}

}  // namespace
}  // namespace Vellamir::Content
