/*
 * Checks a social platform that keeps its users, achievements, leaderboards and scores in a JSON
 * file. Load writes that file and then asks for the instance, which reads it. Destroy drops the
 * instance, so the next call to Instance reads the file again and shows what was really saved.
 */
#include "Common/SocialPlatform/SocialPlatformEditor.h"
#include "Engine/Device/FileSystem.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common::SocialPlatform {
namespace {

class SocialPlatformEditorTest : public Testing::EngineTest {
protected:
    static SocialPlatformEditor& Load(std::string_view file) {
        // The file must be in place before Instance builds the object from it.
        Engine::FileSystem::Current().Replace(SocialPlatformEditor::SavePath(), file);
        return SocialPlatformEditor::Instance();
    }

    // User u1 is the local one and u2 the sole friend. Board A has two scores, one of them too
    // large for 32 bits, and the score for B names a board that is not defined.
    static constexpr auto Store = R"({
        "_localUser": {"_userName": "me", "_id": "u1"},
        "_allAchievements": [{"_id": "first"}],
        "_allLeaderboards": [{"_id": "A", "_fromRange": 1, "_countRange": 25}],
        "_allUserProfiles": [{"_id": "u2", "_isFriend": true}, {"_id": "u3"}],
        "_allScores": [{"_leaderboardID": "A", "_userID": "u2", "_value": 5000000000},
                       {"_leaderboardID": "B", "_userID": "u1"},
                       {"_leaderboardID": "A", "_userID": "u1", "_value": 7}]})";

    std::vector<bool> answers;
    Callback note = [this](bool success) { answers.push_back(success); };
};

TEST_F(SocialPlatformEditorTest, AnUnreadableFileIsReplacedByOneThatKeepsItsUser) {
    // The closing brace is missing, so the text cannot be parsed and a new user is made. The same
    // id after Destroy shows that the replacement was saved.
    const std::string user = Load("{\"_allScores\": [null]").LocalUser().Id();
    EXPECT_EQ(log.Take("Error trying to get SocialPlatformEditor from json"), 1);
    SocialPlatformEditor::Destroy();
    EXPECT_EQ(SocialPlatformEditor::Instance().LocalUser().Id(), user);
}

TEST_F(SocialPlatformEditorTest, QueriesSelectFromTheStore) {
    SocialPlatformEditor& social = Load(Store);
    social.LoadFriends(social.LocalUser(), note);
    ASSERT_EQ(social.LocalUser().Friends().size(), 1U);
    EXPECT_EQ(social.LocalUser().Friends()[0].Id(), "u2");

    LeaderboardEditor& board = *social.GetLeaderderboardFromID("A");
    board.LoadScores(note);
    // The filter narrows GetScores to one entry, while MaxRange still counts both scores of the
    // board.
    board.SetUserFilter({{"u2"}});
    EXPECT_EQ(board.MaxRange(), 2U);
    EXPECT_EQ(board.Range().count, 25);
    ASSERT_EQ(board.GetScores().size(), 1U);
    EXPECT_EQ(board.GetScores()[0]->Value(), 5'000'000'000);
}

TEST_F(SocialPlatformEditorTest, ReportsNeedTheirTargetAndStayInMemory) {
    SocialPlatformEditor& social = Load(Store);
    social.ReportProgress("unknown", 50, note);
    social.ReportScore(9, "unknown", note);
    // The board exists, but its scores are not loaded yet, so the report fails. The same call
    // succeeds after LoadScores.
    social.ReportScore(9, "A", note);
    social.LoadScores(*social.GetLeaderderboardFromID("A"), note);
    social.ReportScore(9, "A", note);
    social.ReportProgress("first", 50, note);
    EXPECT_EQ(answers, std::vector({false, false, false, true, true, true}));
    // Index 2 is the local user's own score on A: the report changes it from 7 to 9 in place
    // instead of adding an entry.
    EXPECT_EQ(social.AllScores()[2]->Value(), 9);

    SocialPlatformEditor::Destroy();
    // Read again from the file, the score is 7, as reports are not written back.
    EXPECT_EQ(SocialPlatformEditor::Instance().AllScores()[2]->Value(), 7);
}

}  // namespace
}  // namespace Vellamir::Common::SocialPlatform
