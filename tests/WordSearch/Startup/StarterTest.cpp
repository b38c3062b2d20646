/*
 * Tests the upgrade of saves written by earlier versions. Each case builds a save on disk with a
 * version, a level and optionally an old record file, runs Starter::UpdatePreviousSave, then reads
 * back the version and the level. The background flag, set beforehand, shows whether the migration
 * ran, since the migration clears it.
 */
#include <fstream>

#include "Common/Saves/SaveManager.h"
#include "Support/EngineTest.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Startup/Starter.h"

namespace Vellamir::WordSearch {
namespace {

using Common::SaveManager;

constexpr int LevelBefore = 7;
// Indexes count from zero, so the packs add up to (4 + 1) + (9 + 1) = 15 levels.
constexpr auto TwoPacks = R"({"last_completed_levels":[{"index":4},{"index":9}]})";

class MigrationTest : public Testing::EngineTest {
protected:
    /// An empty `record` is a save without one.
    void Given(const std::string& savedVersion, const std::string& record, const std::string& ownVersion = "1.50.0") {
        // The version has to be in place before the restart, and the save is filled after it. The
        // record of the previous case is removed, or it would leak into a case without one.
        info.version = ownVersion;
        Restart();
        SaveManager::SetString(Starter::SAVE_KEY, savedVersion);
        UserDatas::SetLevel(LevelBefore);
        UserDatas::SetAllBackgroundsAreUnlocked(true);
        const auto file = folder.Path() / "game_manager.json";
        std::filesystem::remove(file);
        if (!record.empty()) std::ofstream(file) << record;
    }
};

TEST_F(MigrationTest, MigratesOnlySavesFromBeforeTheSaveStore) {
    struct Case {
        std::string saved, record, own, versionAfter;
        int level;
        bool migrated;
    };
    const std::vector<Case> cases{{"", TwoPacks, "1.50.0", "", LevelBefore, false},
                                  {"1.41.4", TwoPacks, "1.50.0", "1.50.0", 15, true},
                                  {"1.41", TwoPacks, "1.50.0", "1.50.0", 15, true},
                                  {"1.9.9.9", TwoPacks, "01.050", "1.50", 15, true},
                                  {"1.41.4", R"({"last_completed_levels":[]})", "1.50.0", "1.50.0", 0, true},
                                  {"1.41.4", "", "1.50.0", "1.50.0", LevelBefore, true},
                                  {"1.41.5", TwoPacks, "1.50.0", "1.50.0", LevelBefore, false},
                                  {"1.41.4", TwoPacks, "1.50.0-beta", "1.41.4", LevelBefore, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.saved + " to " + test.own + " with " + test.record);
        Given(test.saved, test.record, test.own);
        Starter::UpdatePreviousSave();
        EXPECT_EQ(SaveManager::GetString(Starter::SAVE_KEY), test.versionAfter);
        EXPECT_EQ(UserDatas::Level(), test.level);
        EXPECT_EQ(UserDatas::AllBackgroundsAreUnlocked(), !test.migrated);
    }
}

TEST_F(MigrationTest, ABadRecordFailsAndKeepsTheLevelAndTheVersion) {
    // 2147483647 is the largest 32-bit int, so adding one would overflow; 4294967297 is 2^32 + 1
    // and would turn into 1 if cut to 32 bits. With the old version kept, the save still counts as
    // not migrated.
    for (const char* record :
         {R"({"last_completed_levels":[{"index":-5}]})", R"({"last_completed_levels":[{"index":2147483647}]})",
          R"({"last_completed_levels":[{"index":4294967297}]})", R"({"last_completed_levels":null})", "{"}) {
        SCOPED_TRACE(record);
        Given("1.40", record);
        EXPECT_ANY_THROW(Starter::UpdatePreviousSave());
        EXPECT_EQ(UserDatas::Level(), LevelBefore);
        EXPECT_EQ(SaveManager::GetString(Starter::SAVE_KEY), "1.40");
    }
}

TEST(VersionTest, RejectsWhatIsNotTwoToFourNumbers) {
    for (const char* text : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.-2", "1.2b", "1.99999999999"}) {
        EXPECT_FALSE(Version::TryParse(text)) << text;
    }
    // A missing part sorts below an explicit zero.
    EXPECT_LT(Version::TryParse("1.41"), Version::TryParse("1.41.0"));
}

}  // namespace
}  // namespace Vellamir::WordSearch
