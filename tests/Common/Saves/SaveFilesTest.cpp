/*
 * Runs the rotating save files against a folder on disk and checks what a next start would read
 * after ordinary saves, damaged files, failing operations and a killed process. A test saves
 * levels through SaveManager, changes the files behind its back or swaps the provided FileSystem
 * for one that skips syncs, rounds times or fails, and then reads the folder with a separate save
 * system. SaveManager keeps its values in memory, so files spoilt for it to load need a restart
 * first.
 */
#include <cmath>
#include <csignal>
#include <map>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Saves/BackupManager.h"
#include "Common/Saves/BackupedJsonSaveSystem.h"
#include "Common/Saves/SaveManager.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/PlayerWrites.h"
#include "Engine/Text/Strings.h"
#include "Support/EngineTest.h"
#include "Support/FaultyDisk.h"

namespace Vellamir::Common {
namespace {

using namespace std::chrono_literals;
using Engine::FileSystem;
using Testing::FaultyDisk;

/// Syncing changes nothing that a test can see, and takes most of the time.
class UnsyncedDisk : public FileSystem {
public:
    void Sync(const Path&) override {}
};

/// Keeps write times to two seconds, as memory cards do.
class CoarseDisk final : public UnsyncedDisk {
public:
    Time WriteTime(const Path& file) override {
        // Rounds down to an even second, so a save at second 3 seems to be from second 2, and
        // quick saves in a row share one time.
        return std::chrono::floor<std::chrono::duration<long, std::ratio<2>>>(FileSystem::WriteTime(file));
    }
};

/// A folder that keeps its names.
class RefusingRenames final : public FileSystem {
public:
    void Rename(const Path&, const Path&) override { throw Engine::IoError("Refused rename"); }
};

class SaveFilesTest : public Testing::EngineTest {
protected:
    static void SaveLevel(int level) {
        SaveManager::SetInt("level", level);
        SaveManager::Save();
    }

    /// What the next start would find.
    static int LevelOnDisk() {
        // A system of its own reads the files again, so values that SaveManager holds only in
        // memory do not count. A missing level gives 0.
        BackupedJsonSaveSystem fresh;
        fresh.Load();
        return fresh.GetInt("level", 0);
    }

    /// Newest first.
    static std::vector<BackupManager::BackupFile> Files() {
        return BackupManager::ListFiles(BackupManager::GetDefaultPathTemplate<SaveData>());
    }

    /// The newest file with another text, and still the newest.
    void RewriteNewest(std::string_view text) {
        const auto newest = Files().front();
        disk.Write(newest.path, text);
        // Writing has moved the write time. Putting the old one back keeps the file's place in the
        // order.
        disk.SetWriteTime(newest.path, newest.writeTime);
    }

    std::vector<std::string> Names(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& file : disk.ListFiles(folder)) names.push_back(file.filename());
        return names;
    }

    // Moves every file a day ahead, which looks the same to the next save as a clock that was set
    // back by a day.
    void SetClockBack() {
        for (const auto& file : Files()) disk.SetWriteTime(file.path, file.writeTime + 24h);
    }

    // Separate from the provided FileSystem, so a test can still prepare and read files while the
    // provided one refuses or fails.
    FileSystem disk;
};

TEST_F(SaveFilesTest, AFreshInstallHasFiveEmptyRecordsInTheKnownFormat) {
    EXPECT_EQ(SaveManager::GetInt("level", -1), -1);
    // Nothing has been saved yet: all five files are there by the time the first value has been
    // read.
    EXPECT_EQ(disk.ListFiles(folder.Path() / "SaveData").size(), 5);
    for (int index = 0; index < 5; ++index) {
        // The hash is from sha256sum. If it changes, every player's save is lost.
        EXPECT_EQ(disk.Read(folder.Path() / "SaveData" / fmt::format("SaveData_{}.json", index)),
                  R"({"h":"13872181134242741224221616131162245801071511054125124837146810229245658497252121",)"
                  R"("v":0,"s":[],"i":[],"f":[],"b":[],"o":[],"a":[]})");
    }
}

TEST_F(SaveFilesTest, AThousandSavesInARowNeverGoBack) {
    Engine::Provide<FileSystem>(std::make_shared<UnsyncedDisk>());
    for (int level = 1; level <= 1000; ++level) {
        // At levels 300, 600 and 900 the existing files lie in the future, and from 800 on many
        // share one write time. Choosing the newest by its time alone would then bring back an
        // older level.
        if (level % 300 == 0) SetClockBack();
        if (level == 800) Engine::Provide<FileSystem>(std::make_shared<CoarseDisk>());
        SaveLevel(level);
        ASSERT_EQ(LevelOnDisk(), level);
    }
    std::vector<int> kept;
    for (const auto& file : Files()) kept.push_back(JsonSaveTools::Load<SaveData>(file.path).Ints().at(0).v);
    // The last five levels without a gap show that each save replaced the oldest file.
    EXPECT_THAT(kept, testing::ElementsAre(1000, 999, 998, 997, 996));
}

TEST_F(SaveFilesTest, ADamagedNewestFileFallsBackAndAReformattedOneLoads) {
    SaveLevel(1);
    SaveLevel(222);
    const std::string sound = disk.Read(Files().front().path);

    // The first damage is still valid JSON with one value changed, so only the hash can tell. The
    // others are a file cut in half, an empty one, JSON of the wrong shape, and a block of zero
    // bytes.
    for (const std::string& damaged :
         std::vector<std::string>{Engine::Strings::ReplaceAll(sound, ":222", ":999"), sound.substr(0, sound.size() / 2),
                                  "", "{}", "null", "[1]", R"({"s":7})", R"({"v":-1})", std::string(4096, '\0')}) {
        RewriteNewest(damaged);
        // Loading falls back to the file before, which holds 1. It does not alter the spoilt file,
        // so the next round can overwrite it in turn.
        EXPECT_EQ(LevelOnDisk(), 1) << damaged;
        EXPECT_EQ(log.Take("Skipped the save file"), 1) << damaged;
    }

    // Sorts the keys too.
    RewriteNewest(nlohmann::json::parse(sound).dump(4));
    // Indentation and key order differ from what was saved, so the hash has to depend on the
    // contents and not on the bytes of the file.
    EXPECT_EQ(LevelOnDisk(), 222);

    auto newer = Engine::FromJson<SaveData>(sound);
    newer.SetFileSaveVersion(1);
    // The hash is made again after the version has changed, so it matches. The version alone,
    // above the 0 that saves carry, makes the file be passed over.
    newer.SetHashOfContents(JsonSaveTools::GetHash(newer));
    RewriteNewest(Engine::ToJson(newer));
    EXPECT_EQ(LevelOnDisk(), 1);
}

TEST_F(SaveFilesTest, WithEveryFileSpoiltThePlayerStartsAfreshAndTheFilesAreKeptAside) {
    SaveLevel(1);
    std::map<std::string, std::string> spoilt;
    for (const auto& file : Files()) {
        // Each file gets bytes of its own, so a mix-up between the files kept aside would show.
        const std::string bytes = "garbage " + file.path;
        disk.Write(file.path, bytes);
        spoilt[std::filesystem::path(file.path).filename()] = bytes;
    }
    // Taken by an earlier launch in the same second: it is not written over.
    const std::string earlier = "SaveData_0.json.unreadable-20240305-080000";
    disk.Write(folder.Path() / "SaveData" / earlier, "kept before");

    // The first attempt cannot rename them, and so does not write over them.
    Restart();
    // Provided after the restart and before the first read, because that read is what finds the
    // spoilt files and tries to rename them.
    Engine::Provide<FileSystem>(std::make_shared<RefusingRenames>());
    EXPECT_EQ(SaveManager::GetInt("level"), 0);
    EXPECT_EQ(log.Take("Skipped the save file"), 5);
    EXPECT_EQ(log.Take("Refused rename"), 1);
    // The save tries the renaming again and gives up when it is refused. Level 2 stays in memory
    // for a later save.
    SaveLevel(2);
    EXPECT_EQ(log.Take("Refused rename"), 1);
    for (const auto& [name, bytes] : spoilt) EXPECT_EQ(disk.Read(folder.Path() / "SaveData" / name), bytes);

    Engine::Provide<FileSystem>(std::make_shared<FileSystem>());
    // Level 2 is still unsaved, so this call has something to write, and now the renaming
    // succeeds.
    SaveManager::Save();
    EXPECT_EQ(log.Take("No save file could be read; they are kept aside in " + (folder.Path() / "SaveData").string()),
              1);
    EXPECT_EQ(LevelOnDisk(), 2);
    EXPECT_EQ(Files().size(), 5);
    EXPECT_EQ(disk.Read(folder.Path() / "SaveData" / earlier), "kept before");
    for (const auto& [name, bytes] : spoilt) {
        // The plain name for SaveData_0.json is already taken by the earlier file, so this one
        // gets "-2" at its end.
        const std::string aside =
            name + (name == "SaveData_0.json" ? ".unreadable-20240305-080000-2" : ".unreadable-20240305-080000");
        EXPECT_EQ(disk.Read(folder.Path() / "SaveData" / aside), bytes) << aside;
    }

    // The new rotation is sound, and the files kept aside play no part in it.
    Restart();
    EXPECT_EQ(SaveManager::GetInt("level"), 2);
}

TEST_F(SaveFilesTest, NoValueMakesAFileFailItsOwnCheck) {
    // JSON has no number for NaN or infinity, so both need a form that survives writing and
    // reading with the same hash.
    SaveManager::SetFloat("nan", std::nanf(""));
    SaveManager::SetFloat("low", -INFINITY);
    // Neither the key nor the value is valid UTF-8. The length is given because the value holds a
    // zero byte, at which a plain C string would end.
    SaveManager::SetString("bad\xC3", std::string("a\xFF\0b", 4));
    // The place that a save keeps for the hash, taken by a value: the save hashes the record the slow way.
    SaveManager::SetString("marker", std::string(JsonSaveTools::HashMarker));
    SaveLevel(3);
    Restart();
    // Level 3 is only in the newest file, so finding it shows that this file passed its check.
    EXPECT_EQ(SaveManager::GetInt("level"), 3);
    EXPECT_TRUE(std::isnan(SaveManager::GetFloat("nan")));
    EXPECT_EQ(SaveManager::GetFloat("low"), -INFINITY);
    // The single byte FF became the three bytes of U+FFFD, so 4 bytes are now 6.
    EXPECT_EQ(SaveManager::GetString("bad\uFFFD"), std::string("a\uFFFD\0b", 6));
    EXPECT_EQ(SaveManager::GetString("marker"), JsonSaveTools::HashMarker);
}

TEST_F(SaveFilesTest, OlderObjectAndArrayEntriesBecomeStrings) {
    SaveData old;
    old.Strings() = {{"both", "current"}};
    old.Objects() = {{"both", "object"}, {"o", "{}"}};
    old.Arrays() = {{"a", "[]"}};
    // Written before SaveManager is first used, so that its first read finds this record.
    BackupManager::SaveByErasingOlderSave(old);

    // Where a string and an old object share a key, the string wins.
    EXPECT_EQ(SaveManager::GetString("both"), "current");
    SaveLevel(1);
    // The lists "o" and "a" are written empty, since their entries now stand among the strings.
    EXPECT_THAT(disk.Read(Files().front().path),
                testing::EndsWith(R"({"k":"a","v":"[]"},{"k":"both","v":"object"},{"k":"o","v":"{}"}],)"
                                  R"("i":[{"k":"level","v":1}],"f":[],"b":[],"o":[],"a":[]})"));
}

// A template needs both the place for the index and the .json ending. The index need not be a
// number: the files that match the template, here a and b, form the rotation, and no new ones are
// added.
TEST_F(SaveFilesTest, ATemplateIsCheckedAndItsRotationRunsOverTheFilesThatExist) {
    EXPECT_THROW(BackupedJsonSaveSystem("slot_{0}.txt"), Engine::ArgumentError);
    EXPECT_THROW(BackupedJsonSaveSystem("slot.json"), Engine::ArgumentError);

    SaveData empty;
    for (const auto* name : {"slots/slot_a.json", "slots/slot_b.json", "slots/other.json"}) {
        JsonSaveTools::Save(empty, name);
    }
    SaveManager::SetSaveSystem(std::make_shared<BackupedJsonSaveSystem>("slots/slot_{0}.json"));
    for (int level = 1; level <= 3; ++level) SaveLevel(level);

    const auto level = [](const char* name) { return JsonSaveTools::Load<SaveData>(name).Ints().at(0).v; };
    // Three saves over two files leave the last two levels. Which file holds which is left open,
    // so only the sum is compared.
    EXPECT_EQ(level("slots/slot_a.json") + level("slots/slot_b.json"), 2 + 3);
    EXPECT_THAT(Names(folder.Path() / "slots"),
                testing::UnorderedElementsAre("slot_a.json", "slot_b.json", "other.json", FileSystem::SpareName));
}

TEST_F(SaveFilesTest, ASaveWritesOverTheFileThatTheSaveBeforeReplaced) {
    const auto inode = [](const std::filesystem::path& file) {
        struct stat status{};
        // 0 stands for a file that does not exist.
        return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    const auto spare = folder.Path() / "SaveData" / FileSystem::SpareName;
    SaveLevel(1);
    const auto replaced = inode(spare);
    ASSERT_NE(replaced, 0);
    SaveLevel(2);
    // The new save was written into the former spare, which then took the place of an older file.
    // That older file is the spare now, so the inodes swap roles with every save.
    EXPECT_EQ(inode(Files().front().path), replaced);
    EXPECT_NE(inode(spare), replaced);
    EXPECT_EQ(LevelOnDisk(), 2);
}

TEST_F(SaveFilesTest, ASpareLeftLinkedToAFileByACrashIsNotWrittenOver) {
    SaveLevel(1);
    // A crash between keeping the replaced file and renaming the new one leaves the spare as a second name of it.
    const auto newest = Files().front();
    const auto spare = folder.Path() / "SaveData" / FileSystem::SpareName;
    disk.Remove(spare);
    // Both names now lead to the same inode, so writing into the spare would change the newest
    // save in place.
    disk.Link(newest.path, spare);
    const std::string kept = disk.Read(newest.path);
    SaveLevel(2);
    EXPECT_EQ(disk.Read(newest.path), kept);
    EXPECT_EQ(JsonSaveTools::Load<SaveData>(newest.path).Ints().at(0).v, 1);
    EXPECT_EQ(LevelOnDisk(), 2);
}

TEST_F(SaveFilesTest, LoadingIntoARecordLeavesItAloneWhenTheCheckFails) {
    SaveData record;
    record.Ints() = {{"coins", 5}};
    // Without a path the record goes to SaveData.json, the file that is overwritten below.
    JsonSaveTools::Save(record);
    SaveData target;
    JsonSaveTools::Load(target);
    EXPECT_EQ(target.Ints().size(), 1);

    // This record has no hash. Had loading filled the target before checking, its one entry would
    // be gone.
    disk.Write(folder.Path() / "SaveData.json", R"({"i":[]})");
    EXPECT_THROW(JsonSaveTools::Load(target), HackException);
    EXPECT_EQ(target.Ints().size(), 1);
}

TEST_F(SaveFilesTest, WhicheverOperationFailsTheOldOrTheNewStateIsLeft) {
    for (const int before : {0, 1}) {
        SCOPED_TRACE(before == 0 ? "on a fresh install" : "over earlier saves");
        // In round n the n-th disk operation fails. The loop ends with the first round in which
        // the fault is never reached, so every operation before it has failed once.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            SaveManager::DeleteSaveFolder();
            // Starts anew without a quit, which would write unsaved values into the folder just
            // deleted.
            runtime.emplace(info, clock, 1);
            Engine::Provide<FileSystem>(std::make_shared<UnsyncedDisk>());
            if (before != 0) {
                SaveLevel(before);
                SetClockBack();
            }

            const auto faulty = std::make_shared<FaultyDisk>(n);
            Engine::Provide<FileSystem>(faulty);
            // Loads under the faulty disk too, so that the fault can also hit the reading and the
            // creation of the first files.
            SaveManager::Load();
            SaveLevel(2);
            Engine::Provide<FileSystem>(std::make_shared<UnsyncedDisk>());
            EXPECT_EQ(log.Take("Injected fault"), faulty->HasFailed() ? 1 : 0);
            // A clean SaveManager promises that level 2 is on disk. A dirty one allows either
            // state, as the fault may come after the new file is already in place.
            EXPECT_THAT(LevelOnDisk(), testing::AnyOf(SaveManager::IsDirty() ? before : 2, 2));
            EXPECT_EQ(Engine::PlayerWrites::Failing().has_value(), SaveManager::IsDirty());

            SaveManager::Save();
            EXPECT_EQ(LevelOnDisk(), 2);
            EXPECT_FALSE(Engine::PlayerWrites::Failing());
            if (!faulty->HasFailed()) break;
        }
    }
}

TEST_F(SaveFilesTest, ADiskThatTakesNoBytesIsToldOnceAndTheNextGoodSaveHoldsEverything) {
    std::vector<Engine::WriteFailure> told;
    Engine::PlayerWrites::OnFailing().Subscribe([&](const Engine::WriteFailure& failure) { told.push_back(failure); });
    SaveLevel(1);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Files may grow to 10 bytes only. Just the soft limit is lowered, because a process without
    // privileges could not raise the hard one again.
    const rlimit full{.rlim_cur = 10, .rlim_max = normal.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error, so it is set before the limit and put back after it.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SaveLevel(2);
    SaveLevel(3);
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    // Two saves failed, but the error appears once and the subscriber is told once.
    EXPECT_EQ(log.Take(Engine::LogLevel::Error, "Cannot save the progress in " + folder.Path().string()), 1);
    EXPECT_EQ(log.Take(Engine::LogLevel::Info, "Cannot write"), 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].problem, Engine::WriteProblem::NoRoom);
    EXPECT_EQ(told[0].folder, folder.Path());
    EXPECT_EQ(Engine::PlayerWrites::Failing()->problem, Engine::WriteProblem::NoRoom);
    EXPECT_EQ(Files().size(), 5);
    EXPECT_THAT(Names(folder.Path() / "SaveData"), testing::Each(testing::Not(testing::EndsWith(".tmp"))));
    EXPECT_EQ(LevelOnDisk(), 1);

    // No save is asked for: the quit writes level 3, which the failed saves had left pending.
    Restart();
    EXPECT_EQ(LevelOnDisk(), 3);
    EXPECT_FALSE(Engine::PlayerWrites::Failing());
}

TEST_F(SaveFilesTest, PlayGoesOnWithoutASaveFolderAndEachRunOfFailuresIsToldOnce) {
    int told = 0;
    Engine::PlayerWrites::OnFailing().Subscribe([&] { ++told; });
    disk.Write(folder.Path() / "SaveData", "a file in the way");
    SaveLevel(4);
    EXPECT_EQ(log.Take("Cannot create"), 2);
    EXPECT_EQ(told, 1);
    disk.Remove(folder.Path() / "SaveData");
    SaveManager::Save();
    EXPECT_EQ(LevelOnDisk(), 4);
    // A good save ends the run of failures, so the next failure below is told again.
    EXPECT_FALSE(Engine::PlayerWrites::Failing());

    disk.Remove(folder.Path() / "SaveData");
    disk.Write(folder.Path() / "SaveData", "a file in the way");
    SaveLevel(5);
    EXPECT_EQ(log.Take("Cannot create"), 1);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(Engine::PlayerWrites::Failing()->problem, Engine::WriteProblem::FolderGone);
}

TEST_F(SaveFilesTest, AProcessKilledAtAnyMomentLeavesTheLastStateOrTheOneBeingWritten) {
    std::mt19937 random(1);
    int completed = 0;
    for (int round = 0; round < 40; ++round) {
        // The child reports each level through the pipe once its save has returned, so the last
        // report is the last save known to be complete.
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(reports[0]);
            // Without the syncs, the kill would nearly always fall into one.
            if (round % 2 == 0) Engine::Provide<FileSystem>(std::make_shared<UnsyncedDisk>());
            // The parent never uses SaveManager in this test. Otherwise the child would inherit
            // the loaded values and not read what the previous round left on disk.
            for (int level = SaveManager::GetInt("level");; SaveLevel(++level)) {
                // Leaves at once, without running the test's teardown, which belongs to the
                // parent.
                if (write(reports[1], &level, sizeof level) != sizeof level) _exit(1);
            }
        }
        // While the parent held the writing end open, its reads would wait forever after the
        // child's death instead of meeting the end of the pipe.
        close(reports[1]);

        const auto readReport = [&] { return read(reports[0], &completed, sizeof completed) == sizeof completed; };
        // Waits for the first report, so that the kill never comes before the child has loaded the
        // save.
        EXPECT_TRUE(readReport());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (readReport()) continue;
        close(reports[0]);

        // After a report of 7 the child works on 8. The kill may come before 8 is in place, or
        // after it but before the report.
        ASSERT_THAT(LevelOnDisk(), testing::AnyOf(completed, completed + 1));
    }
    EXPECT_GT(completed, 0);
}

}  // namespace
}  // namespace Vellamir::Common
