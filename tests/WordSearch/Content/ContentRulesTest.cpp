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

// A data file wraps its payload as a string under "content", and this returns that string
// unparsed. The at call throws when the member is absent, so a malformed file fails the test that
// asked for it.
std::string ContentOf(const std::string& key) {
    return ReadJson(Platform::GameDataFolder() / (key + ".json")).at("content");
}

// The string under "content" is itself JSON text, so it needs this second parse before a test can
// walk through its entries.
Json ListOf(const std::string& key) {
    return Json::parse(ContentOf(key));
}

// A setting may be stored as a plain value or as a string that holds JSON. Unpacking the string
// lets callers compare numbers and objects directly: "8" and 8 both come back as the number 8. A
// string that is not JSON text makes the parse throw.
Json Setting(const std::string& key) {
    const Json value = ReadJson(Platform::GameDataFolder() / "config.json").at(key);
    return value.is_string() ? Json::parse(value.get<std::string>()) : value;
}

/// The words as they stand on a grid.
std::vector<std::string> Reduced(const Json& words) {
    std::vector<std::string> reduced;
    for (const std::string word : words) {
        // The later checks use size() and compare bytes, so accents have to go first: an accented
        // capital takes two bytes in UTF-8 and would count as two letters.
        reduced.push_back(Engine::Unicode::ToUpper(Common::StringExtension::RemoveDiacritics(word)));
    }
    return reduced;
}

/// The number of the first level that matches; one past the last level if none does.
int FirstLevel(const Json& levels, const std::function<bool(const Json&)>& matches) {
    // Levels are numbered from 1 while the list starts at 0, hence the added one. With 120 levels
    // and no match the result is 121, which callers can tell from a real level because it exceeds
    // the size of the list.
    return static_cast<int>(std::find_if(levels.begin(), levels.end(), matches) - levels.begin()) + 1;
}

// A reward that no level gives yields the size of the list plus one, so a caller that compares the
// result with a setting fails instead of reading past the end.
int LevelThatRewards(const Json& levels, const std::string& reward) {
    return FirstLevel(levels, [&](const Json& level) { return level["rewardID"] == reward; });
}

// Expects words already passed through Reduced. The length checks count bytes, which equals the
// number of letters as long as the A to Z pattern below holds.
void CheckWordList(const std::vector<std::string>& words) {
    EXPECT_GE(words.size(), 30U);
    EXPECT_GE(std::ranges::count_if(words, [](const auto& word) { return word.size() <= 9; }), 20);
    // A list of one length makes every board look alike.
    std::map<std::size_t, int> countByLength;
    for (const auto& word : words) ++countByLength[word.size()];
    EXPECT_GE(countByLength.size(), 4U) << "too few lengths";
    for (const auto& [length, count] : countByLength) {
        // Exactly half is still allowed: of 30 words, 15 may share a length (30 is not above 30),
        // but 16 may not (32 is).
        EXPECT_LE(count * 2, std::ssize(words)) << "half the words have " << length << " letters";
    }
    for (const auto& word : words) {
        EXPECT_THAT(word, MatchesRegex("[A-Z]{4,12}"));
        // A word can also be read against its direction, so the reverse counts as a clash too:
        // LOOP reads as POOL backwards and therefore may not stand in a list with POOLS.
        const std::string backwards(word.rbegin(), word.rend());
        for (const auto& other : words) {
            // The word is skipped by its address and not by its text. A second entry with the same
            // text is thus still compared, and duplicates are caught as words that lie inside each
            // other.
            if (&other == &word) continue;
            EXPECT_FALSE(other.find(word) != std::string::npos || other.find(backwards) != std::string::npos)
                << word << " lies inside " << other;
        }
    }
}

TEST(ContentRulesTest, EveryThemeHasATitleAndAPlayableWordListInEveryLanguage) {
    for (const Json& theme : ListOf("themesConfig")) {
        for (const std::string suffix : {"", "_fr", "_es", "_pt"}) {
            // The trace is attached to failures inside CheckWordList as well, which does not know
            // the theme or the language it is looking at.
            SCOPED_TRACE(fmt::format("assets/themes, theme {} ({}), words{}", theme["id"].dump(), theme["title"].dump(),
                                     suffix));
            EXPECT_NE(theme["title" + suffix], "");
            CheckWordList(Reduced(theme["words" + suffix]));
        }
    }
}

TEST(ContentRulesTest, ThemesHaveUsableIdsTheirOwnIconsAndAMixOfUnlocks) {
    const Json themes = ListOf("themesConfig");
    // This has to stop the test, since the next line reads the first theme.
    ASSERT_GE(themes.size(), 48U) << "assets/themes";
    EXPECT_EQ(themes[0]["unlockType"], "") << "assets/themes: the first theme must be free";

    // Adds up the coins that all the levels pay, as the ceiling for theme prices further down. The
    // six characters cut off are "COINS_", so "COINS_100" adds 100.
    int coinsOfTheLevels = 0;
    for (const Json& level : ListOf("levelsConfigV3")) {
        const std::string reward = level["rewardID"];
        if (reward.starts_with("COINS_")) coinsOfTheLevels += std::stoi(reward.substr(6));
    }

    std::set<std::string> ids, icons, unlockTypes;
    for (const Json& theme : themes) {
        SCOPED_TRACE("assets/themes, theme " + theme["id"].dump());
        EXPECT_THAT(theme["id"].get<std::string>(), MatchesRegex("[^_]+"));
        // The second member of what insert returns is false when the value was already in the set,
        // which makes the set a check for duplicates.
        EXPECT_TRUE(ids.insert(theme["id"]).second) << "the id is taken";
        EXPECT_TRUE(theme["image"] != "" && icons.insert(theme["image"]).second) << "the icon is missing or taken";
        unlockTypes.insert(theme["unlockType"]);
        if (theme["unlockType"] == "") continue;
        // The price is stored as text. Text that does not begin with a number makes stoi throw,
        // which fails the test.
        const int price = std::stoi(theme["unlockValue"].get<std::string>());
        EXPECT_GT(price, 1);
        // Coin prices alone are held to the sum of the level rewards; a price equal to that sum
        // still passes.
        if (theme["unlockType"] == "coin") EXPECT_LE(price, coinsOfTheLevels) << "the levels never pay that much";
    }
    // A std::set hands out its values sorted, so the expected order is alphabetical and not that
    // of the themes. The match is exact: a kind that never occurs fails, and so does an unknown
    // one.
    EXPECT_THAT(unlockTypes, testing::ElementsAre("", "coin", "level"));
    EXPECT_THAT(ids, IsSupersetOf({"68", "95", "19", "71", "51"})) << "the daily challenge asks for these";
}

TEST(ContentRulesTest, TheFirstLevelIsATutorialWithATextForEachWord) {
    const Json level = ListOf("levelsConfigV3").at(0);
    EXPECT_EQ(level["boardCombinaisonMode"], "None") << "assets/levels.csv, level 1";
    for (const auto& language : Languages) {
        SCOPED_TRACE(fmt::format("assets/layouts.csv, level 1, {}", language.column));
        // A level without a layout for this language reads as an empty list. The comparison below
        // then fails under the language's trace, where a missing key would otherwise end the test
        // with an exception.
        const std::string layout = level.value(fmt::format("manualWordsConfig_{}", language.code), "[]");
        // The texts of the first, second and third word speak of a row, a column and a diagonal.
        std::vector<int> directions;
        for (const Json& word : Json::parse(layout)) directions.push_back(word["direction"]);
        // Both the order and the count matter: 2, 4, 3 passes, while 4, 2, 3 or a fourth word
        // fails.
        EXPECT_THAT(directions, testing::ElementsAre(2, 4, AnyOf(1, 3, 5, 7)));
    }
    const std::string texts = ContentOf("localizationConfig");
    for (int word = 1; word <= 3; ++word) {
        // The line break in front and the comma behind pin the match to a whole key at the start
        // of a row, so a mention of the key within some other text does not count.
        EXPECT_THAT(texts, HasSubstr(fmt::format("\n\"FTUEWord{}Description\",", word)));
    }
    // A board shows up to three of these, picked at random: a handful keeps them from repeating all the time.
    int congratulations = 0;
    // Searching on from one past the last match is what moves the loop forward; starting at the
    // match itself would find it again without end.
    for (std::size_t at = texts.find("\n\"CongratsMessages/"); at != std::string::npos;
         at = texts.find("\n\"CongratsMessages/", at + 1)) {
        ++congratulations;
    }
    EXPECT_GE(congratulations, 4) << "assets/texts/congratulations.csv";
}

TEST(ContentRulesTest, EveryLevelHasRoomForItsSpecialWords) {
    const Json levels = ListOf("levelsConfigV3");
    EXPECT_GE(levels.size(), 120U) << "assets/levels.csv";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}", i + 1));
        const Json& level = levels[i];
        const std::size_t nonListed = level["nNonListedWord"];
        // An entry in either of the two letter lists stands for one word. Two secret words, one
        // mystery word, one star word and one non-listed word make 5, so that level needs a
        // maxNbWords of 5 or more.
        const std::size_t special = level["lettersInSecretWords"].size() + level["lettersInMysteryWords"].size() +
                                    level["numberOfStarWords"].get<std::size_t>() + nonListed;
        // The first level may have no special words at all, whatever its word count.
        EXPECT_LE(special, i == 0 ? 0 : level["maxNbWords"].get<std::size_t>());
        EXPECT_FALSE(level["boardMode"] == "OneWordAtATime" && nonListed > 0) << "a non-listed word is never asked for";
    }
}

TEST(ContentRulesTest, TheBoardsGrowGentlyFromATinyFirstOneToTheLargest) {
    const Json levels = ListOf("levelsConfigV3");
    const auto sideOf = [](const Json& level, bool columns) {
        const std::string size = level["size"];  // Rows, then columns.
        // For the rows the whole text goes to stoi, which stops at the x: "12x11" gives 12 rows,
        // and the part after the x gives 11 columns.
        return std::stoi(columns ? size.substr(size.find('x') + 1) : size);
    };
    // These hold the largest values met so far. Level 1 only fills them, because there is nothing
    // before it to compare with.
    int columns = 0, rows = 0, words = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}", i + 1));
        const Json& level = levels[i];
        if (i > 0) {
            EXPECT_GT(sideOf(level, true) * sideOf(level, false), sideOf(levels[0], true) * sideOf(levels[0], false))
                << "the first board is the smallest";
            // A step is one more row, column or two words than the largest so far.
            EXPECT_LE(sideOf(level, true), columns + 1);
            EXPECT_LE(sideOf(level, false), rows + 1);
            EXPECT_LE(level["maxNbWords"].get<int>(), words + 2);
        }
        // The maxima must be raised after the checks. Done before, a level would be measured
        // against itself and no jump could fail.
        columns = std::max(columns, sideOf(level, true));
        rows = std::max(rows, sideOf(level, false));
        words = std::max(words, level["maxNbWords"].get<int>());
    }
    EXPECT_EQ(sideOf(levels[0], true) * sideOf(levels[0], false), 25) << "assets/levels.csv, level 1";
    // By now the maxima cover all levels. The widest and the tallest board need not be the same
    // level.
    EXPECT_EQ(columns, 11) << "assets/levels.csv";
    EXPECT_EQ(rows, 12) << "assets/levels.csv";
}

TEST(ContentRulesTest, TheLevelsThatTeachTheBoostersLeaveLettersForTheFan) {
    const Json levels = ListOf("levelsConfigV3");
    // Level 1 is left out, and the level that gives the daily challenge is excluded as well. If no
    // level gave it, the bound would be the size plus one and the loop would still stay within the
    // list.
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
    // Level 1 serves as the baseline, so a field counts as new where it first differs from the
    // value there. The result is therefore 2 or more.
    const auto firstChange = [&](const char* key) {
        return FirstLevel(levels, [&](const Json& level) { return level[key] != levels[0][key]; });
    };

    std::map<std::string, int> arrivals;
    for (const char* key :
         {"numberOfStarWords", "lettersInSecretWords", "lettersInMysteryWords", "nNonListedWord", "boardMode"}) {
        arrivals[key] = firstChange(key);
    }
    // These three are values of one field, so each is looked up by its own name. A search for the
    // first change would find just the earliest of them.
    for (const char* twist : {"BlocksOnTheGrid", "TimeLimitedGlobal", "TimeLimitedWord"}) {
        arrivals[twist] = FirstLevel(levels, [&](const Json& level) { return level["boardCombinaisonMode"] == twist; });
    }

    std::map<int, std::string> byLevel;
    for (const auto& [novelty, level] : arrivals) {
        // A novelty that never turns up carries the size of the list plus one and is caught here.
        EXPECT_LE(level, std::ssize(levels)) << "assets/levels.csv never has " << novelty;
        // The map refuses a second novelty for the same level. It also sorts by level, so
        // neighbours in it are successive arrivals for the loop below.
        EXPECT_TRUE(byLevel.insert({level, novelty}).second)
            << "assets/levels.csv, level " << level << " also brings " << novelty;
    }
    // Two levels at least to get used to one before the next arrives.
    for (auto next = byLevel.begin(); next != byLevel.end() && std::next(next) != byLevel.end(); ++next) {
        EXPECT_GE(std::next(next)->first - next->first, 3)
            << "assets/levels.csv, level " << std::next(next)->first << " brings " << std::next(next)->second
            << " too soon after " << next->second;
    }
}

TEST(ContentRulesTest, TheSettingsAgreeWithTheLevelsThatUnlockThings) {
    const Json levels = ListOf("levelsConfigV3");
    SCOPED_TRACE("assets/config.json against assets/levels.csv");
    const struct {
        const char *reward, *setting;
        int aboutLevel;
    } modes[] = {{"MODE_DAILYCHALLENGE", "levelForDailyFTUE", 8},
                 {"MODE_THEMES", "levelForThemesFTUE", 15},
                 {"MODE_GENIUS", "levelForGeniusFTUE", 30}};
    for (const auto& mode : modes) {
        const int level = LevelThatRewards(levels, mode.reward);
        // The tolerance is a whole-number division: 8 / 5 allows 1 level either way (7 to 9), 15 /
        // 5 allows 3 (12 to 18) and 30 / 5 allows 6 (24 to 36). The setting, in contrast, has to
        // match the level exactly.
        EXPECT_NEAR(level, mode.aboutLevel, mode.aboutLevel / 5) << mode.reward;
        EXPECT_EQ(Setting(mode.setting), level) << mode.setting;
    }
    // Missions open one level after the one that gives the reward: if level 20 gives it, the
    // setting must be 21.
    EXPECT_EQ(Setting("missionsSettings")["unlockedAtPlayerLevel"], LevelThatRewards(levels, "FEATURE_Missions") + 1);
}

TEST(ContentRulesTest, MissionsAreHandedOutAndCanBeFinished) {
    // A field left out takes the code's default, and with its zero counts no mission ever appears.
    const Json settings = Setting("missionsSettings");
    for (const char* field : {"unlockedAtPlayerLevel", "hourToStartMissions", "dayToStartWeeklyMissionsSundayIsZero"}) {
        EXPECT_TRUE(settings.contains(field)) << "assets/config.json, missionsSettings has no " << field;
    }
    for (const char* count : {"nDailyMissionsByDay", "nWeeklyMissionsByWeek", "nDailyMissionsSimultaneously",
                              "nWeeklyMissionsSimultaneously"}) {
        // With 0 as the fallback, a missing count and a count of zero fail in the same way.
        EXPECT_GT(settings.value(count, 0), 0) << "assets/config.json, missionsSettings, " << count;
    }

    std::set<int> ids;
    std::map<std::string, int> countByPeriod;
    for (const Json& mission : ListOf("missionsConfig")) {
        SCOPED_TRACE("assets/missions.csv, mission " + mission["id"].dump());
        EXPECT_TRUE(mission["id"] > 0 && ids.insert(mission["id"].get<int>()).second) << "the id is missing or taken";
        EXPECT_GT(mission["valueToReach"], 1) << "the descriptions are in the plural";
        // The pattern has to match the whole text: "10_COIN" passes, while "0_COIN", "010_COIN"
        // and "COIN_10" do not.
        EXPECT_THAT(mission["reward"].get<std::string>(), MatchesRegex("[1-9][0-9]*_(COIN|STAR|HINT|FAN)"));
        EXPECT_THAT(mission["durationType"].get<std::string>(), AnyOf("Day", "Week"));
        EXPECT_NE(mission["type"], "WatchXVideos") << "nothing advances it";
        // The target is above 1, so a run of consecutive days needs at least two and cannot be
        // finished within a mission that lasts one.
        EXPECT_FALSE(mission["type"] == "PlayTheGameForXConsecutiveDays" && mission["durationType"] == "Day");
        // The index operator starts a new period at zero. A period without missions therefore
        // reads as 0 in the checks below and fails them.
        ++countByPeriod[mission["durationType"]];
    }
    EXPECT_GE(countByPeriod["Day"], 24) << "assets/missions.csv";
    EXPECT_GE(countByPeriod["Week"], 8) << "assets/missions.csv";
}

TEST(ContentRulesTest, TheCollectionsFileAndKeyHoldTheTenItems) {
    const Json items = ListOf("collectionsConfig");
    // The collections are stored twice, as a key in config.json and as a file of their own.
    // Comparing the complete documents, wrapper included, means that checking the items of one
    // copy covers both.
    EXPECT_EQ(Setting("collectionsConfig"), ReadJson(Platform::GameDataFolder() / "collectionsConfig.json"))
        << "assets/collections.csv: the key and the file differ";
    // The pairs keep the order of the data, so moving an item fails the test just as changing its
    // star count does.
    std::vector<std::pair<std::string, int>> catalogue;
    for (const Json& item : items) catalogue.emplace_back(item["id"], item["nStarToUnlock"]);
    EXPECT_THAT(catalogue, testing::ElementsAre(std::pair{"highlighter_fall", 20}, std::pair{"color_green", 50},
                                                std::pair{"highlighter_spring", 90}, std::pair{"color_orange", 140},
                                                std::pair{"highlighter_star", 190}, std::pair{"color_red", 250},
                                                std::pair{"highlighter_summer", 310}, std::pair{"color_pink", 380},
                                                std::pair{"highlighter_winter", 450}, std::pair{"color_purple", 550}))
        << "assets/collections.csv";
}

}  // namespace
}  // namespace Vellamir::Content
