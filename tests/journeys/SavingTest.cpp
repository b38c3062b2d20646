/*
 * Makes saving or loading fail for real, with folders that can't be written, a disk that refuses
 * an operation and save files cut short, and checks what the player is told and what is kept. A
 * listener on each frame counts the notices as they come up, so the tests can tell one notice from
 * a repeated one. The folder tests rely on permissions, which root ignores, so under root they run
 * again in a child process as another user. Progress is judged after a restart, from the files
 * alone.
 */
#include <filesystem>
#include <map>
#include <set>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Saves/BackupManager.h"
#include "Common/Saves/SaveData.h"
#include "Engine/Core/PerRun.h"
#include "Support/FaultyDisk.h"
#include "journeys/SessionJourney.h"

namespace Vellamir::Testing {
namespace {

using Engine::FileSystem;

// Only the beginnings of the messages: the cause or the folder comes after them.
constexpr std::string_view NotSaved = "Your progress can’t be saved right now";
constexpr std::string_view Unreadable = "Your saved progress could not be read";

// Counts failed save notices from the first frame on, and offers steps that play on whether or not
// a notice comes up.
class SavingTest : public SessionJourney {
protected:
    SavingTest() {
        driver.FrameEnded.Subscribe([this] {
            const bool shown = Shows(NotSaved);
            // Counts only the frame in which the notice appears: one that stays for 30 frames adds
            // 1, and one that closes and returns adds 2.
            if (shown && !noticeShown_) {
                ++notices;
                for (const auto& text : GameState::Texts()) {
                    if (text.find(NotSaved) != std::string::npos) notice = text;
                }
            }
            noticeShown_ = shown;
        });
    }

    std::filesystem::path SaveFolder() const { return folder.Path() / "SaveData"; }

    /// The rotation's files, newest first.
    std::vector<std::string> RotationFiles() const {
        std::vector<std::string> files;
        for (const auto& file : Common::BackupManager::ListFiles((SaveFolder() / "SaveData_{0}.json").string())) {
            files.push_back(file.path);
        }
        return files;
    }

    /// From the first word of the tutorial to the board of level 4.
    void PlayTheFirstThreeLevels() {
        Start();
        const auto words = Board().words;
        for (std::size_t index = 0; index < words.size(); ++index) {
            // The last word comes with a word of explanation.
            if (index + 1 == words.size()) Tap("GotIt");
            FindWord(words[index].word);
        }
        Tap("Next");
        WaitForLevel(2);
        PlayOn(2);
        PlayOn(3);
    }

    /// Solves the board, closing the notice wherever it comes up, and goes on to the next level.
    void PlayOn(int level) {
        // Levels 2, 4 and 5 first show a booster, whose button alone can be pressed.
        Wait(2);
        if (GameState::OpenedPopup() == "BoosterFtuePopup") Tap(GameState::Buttons().at(0).name);
        SolveBoard();
        // The notice may come up before Next can be tapped or after it, so both waits accept
        // either and close it before going on.
        WaitUntil([] { return Shows(NotSaved) || CanTap("Next"); });
        if (Shows(NotSaved)) Tap("Close");
        Tap("Next");
        // There may be no board for a while between two levels, so that is checked before its id
        // is read.
        WaitUntil([&] { return Shows(NotSaved) || (GameState::Board() && Board().id == LevelId(level + 1)); });
        if (Shows(NotSaved)) Tap("Close");
        WaitForLevel(level + 1);
    }

    // The id a level's board carries, used to recognise the next board.
    static std::string LevelId(int level) { return "Level " + std::to_string(level); }

    /// How many times the notice of a failed save has come up, and its last text.
    int notices = 0;
    std::string notice;

private:
    bool noticeShown_ = false;
};

/// Root writes wherever it likes; this runs the test again in a process of the user "nobody". False where it cannot.
bool RanAsNobody(const std::string& test) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    const std::string filter = "--gtest_filter=" + test;
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once the user has changed, the process may no longer change its
        // groups. 127 is kept for a run that could not begin, which the parent tells apart from a
        // failed test.
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(127);
        // Starts this same program with only the one test. The child is no longer root, so it runs
        // the test's body instead of forking again.
        execl("/proc/self/exe", "journey-tests", filter.c_str(), nullptr);
        // Reached only if the program could not be started. _exit leaves out the exit handlers and
        // buffered output copied from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The run as nobody failed: see above";
    return true;
}

TEST_F(SavingTest, AFolderMadeReadOnlyIsToldOnceAndWhatWasPlayedMeanwhileIsKept) {
    // As root the result comes from the child, and the body below is left out.
    if (geteuid() == 0) {
        if (!RanAsNobody("SavingTest.AFolderMadeReadOnlyIsToldOnceAndWhatWasPlayedMeanwhileIsKept")) {
            GTEST_SKIP() << "Root ignores the folder's permissions, and this cannot run as the user nobody";
        }
        return;
    }
    PlayTheFirstThreeLevels();
    EXPECT_EQ(notices, 0);

    const auto allow = [&](std::filesystem::perms perms) {
        for (const auto& path : {SaveFolder(), folder.Path()}) std::filesystem::permissions(path, perms);
    };
    // Gives the permissions back however the test ends, even by an exception, so that the folder
    // can be removed afterwards.
    const struct Writable {
        std::function<void()> restore;
        ~Writable() { restore(); }
    } writable{[&] { allow(std::filesystem::perms::owner_all); }};
    // Files can still be listed and read, but none can be created, renamed or deleted in these
    // folders.
    allow(std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    PlayOn(4);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(notice,
              "Your progress can’t be saved right now: the game’s folder can’t be written. The game will keep "
              "trying.");
    EXPECT_GE(log.Take("Permission denied"), 1);
    // Saving still fails during this level, but the player has already been told.
    PlayOn(5);
    EXPECT_EQ(notices, 1);

    allow(std::filesystem::perms::owner_all);
    // The folder can be written again, so this level's saves must also carry what was won on
    // levels 4 and 5.
    PlayOn(6);
    const int coins = Amount("Coin");
    EXPECT_EQ(notices, 1);

    // A kill leaves no last save on exit, so the coins must already be on the disk.
    Restart(Ending::Kill);
    Tap("Play");
    WaitForLevel(7);
    EXPECT_EQ(Amount("Coin"), coins);
    EXPECT_EQ(notices, 1);
}

TEST_F(SavingTest, ANoticeThatComesBeforeTheRewardStaysInSightOverItAndThenLetsItBePlayed) {
    if (geteuid() == 0) {
        if (!RanAsNobody("SavingTest.ANoticeThatComesBeforeTheRewardStaysInSightOverItAndThenLetsItBePlayed")) {
            GTEST_SKIP() << "Root ignores the folder's permissions, and this cannot run as the user nobody";
        }
        return;
    }
    // A control fades in with its popup: what counts is one that stays out of sight.
    std::map<std::string, int> framesUnseen;
    std::set<std::string> unseen;
    driver.FrameEnded.Subscribe([&] {
        std::map<std::string, int> now;
        for (const auto& flaw : GameState::Unseen()) {
            // The map is built anew each frame, so a control seen even once starts again from
            // zero. Only one out of sight for more than 30 frames in a row is reported.
            if ((now[flaw] = framesUnseen[flaw] + 1) > 30) unseen.insert(flaw);
        }
        framesUnseen = std::move(now);
    });
    Start();
    const auto words = Board().words;
    FindWord(words.front().word);
    // Locked after the first word, so that a save fails and the notice comes up before the board
    // is solved.
    for (const auto& path : {SaveFolder(), folder.Path()}) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    for (std::size_t index = 1; index < words.size(); ++index) {
        if (index + 1 == words.size()) Tap("GotIt");
        FindWord(words[index].word);
    }

    // The reward comes up while the notice is up, and stays beneath it until the notice is closed.
    WaitUntil([] { return HasPopup("ProgressionToRewardsPopup") && HasPopup("MessagePopup"); });
    Wait(1);
    Shot("notice-over-reward");
    // Popups are listed from the bottom up: the notice lies over the reward and keeps Next out of
    // reach.
    EXPECT_EQ(GameState::Popups(), (std::vector<std::string>{"ProgressionToRewardsPopup", "MessagePopup"}));
    EXPECT_TRUE(Shows(NotSaved));
    EXPECT_FALSE(CanTap("Next"));
    Tap("Close");
    WaitUntil([] { return !HasPopup("MessagePopup"); });
    Wait(0.5);
    Shot("reward-after-notice");
    Tap("Next");
    WaitForLevel(2);
    EXPECT_EQ(notices, 1);
    EXPECT_GE(log.Take("Permission denied"), 1);
    EXPECT_THAT(unseen, testing::IsEmpty());
    for (const auto& path : {SaveFolder(), folder.Path()}) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
}

TEST_F(SavingTest, WhicheverOperationOfTheEndOfABoardFailsThePlayerIsToldAndLosesNothing) {
    // Round n makes the nth disk operation fail. The rounds go on until one ends with no failure,
    // which means that n has passed the last operation: with six operations, the seventh round is
    // the last.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        StartWithAStar(PlainLevel);
        Play();
        SolveBoard();
        WaitUntil([] { return CanTap("Next"); });
        // Put in place only when the reward is ready to be claimed, so that counting starts with
        // what the tap on Next writes.
        const auto faulty = std::make_shared<FaultyDisk>(n);
        Engine::Provide<FileSystem>(faulty);
        Tap("Next");
        WaitUntil([&] { return Shows(NotSaved) || (GameState::Board() && Board().id == LevelId(PlainLevel + 1)); });
        if (faulty->HasFailed()) {
            WaitUntil([] { return Shows(NotSaved); });
            Tap("Close");
            EXPECT_EQ(log.Take("Injected fault"), 1);
            EXPECT_THAT(notice, testing::HasSubstr(": the disk refused to write."));
        }
        EXPECT_EQ(notices, faulty->HasFailed() ? 1 : 0);
        WaitForLevel(PlainLevel + 1);
        // Back to a working disk before the restart, which has to save and load normally.
        Engine::Provide<FileSystem>(std::make_shared<FileSystem>());

        const int coins = Amount("Coin");
        Restart();
        EXPECT_EQ(GameState::Level(), PlainLevel + 1);
        EXPECT_EQ(Amount("Coin"), coins);
        if (!faulty->HasFailed()) break;
        // The next round starts before the first frame.
        driver.Restart(Ending::Kill);
        // The fixture is built once for all rounds, so the count has to be cleared by hand.
        notices = 0;
    }
}

TEST_F(SavingTest, AnUnreadableRotationIsKeptAsideAndToldOnceAndANewGameBegins) {
    // A first launch finds no file, and says nothing.
    StartAtLevel(PlainLevel);
    Wait(2);
    EXPECT_TRUE(GameState::Popups().empty());
    driver.Restart();

    FileSystem disk;
    std::map<std::string, std::string> spoilt;
    for (const auto& file : RotationFiles()) {
        // Each file is cut to a different length, 40 bytes for the first and 44 for the fifth, so
        // that no two copies can be mistaken for each other.
        const std::string bytes = disk.Read(file).substr(0, 40 + spoilt.size());
        disk.Write(file, bytes);
        spoilt[std::filesystem::path(file).filename()] = bytes;
    }
    // The numbers of log lines expected below depend on there being five files.
    ASSERT_EQ(spoilt.size(), 5);
    Start();
    WaitUntil([] { return Shows(Unreadable); });
    EXPECT_TRUE(Shows(SaveFolder().string()));
    Shot("unreadable-rotation");
    // One line for each file tried, then a single one for the whole rotation.
    EXPECT_EQ(log.Take("Skipped the save file"), 5);
    EXPECT_EQ(log.Take("No save file could be read"), 1);
    Tap("Close");
    WaitForScreen("GameScreen");
    EXPECT_EQ(GameState::Level(), 1);
    Wait(3);
    EXPECT_FALSE(Shows(Unreadable));

    std::map<std::string, std::string> kept;
    for (const auto& file : disk.ListFiles(SaveFolder())) {
        const std::string name = file.filename();
        // The part before the suffix is the file's old name, so equal maps mean that each spoilt
        // file was kept byte for byte under its own name.
        if (const auto at = name.find(".unreadable-"); at != std::string::npos)
            kept[name.substr(0, at)] = disk.Read(file);
    }
    EXPECT_EQ(kept, spoilt);

    // The new game has saved files of its own by now, so the next launch has nothing to report.
    Restart();
    WaitForScreen("GameScreen");
    Wait(3);
    EXPECT_FALSE(Shows(Unreadable));
    EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace Vellamir::Testing
