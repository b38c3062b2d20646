/*
 * Checks SaveManager as the game uses it: typed values, the moments at which they are written,
 * handlers that run before a save, and the back ends that can replace the files. Two ways of
 * starting again separate the cases. Restart quits first, and the quit writes pending changes,
 * while Crash skips that notice, so only what was already written is found afterwards.
 */
#include <gmock/gmock.h>

#include "Common/Saves/InMemorySaveSystem.h"
#include "Common/Saves/PreferenceStoreSaveSystem.h"
#include "Common/Saves/ResetSaveButton.h"
#include "Common/Saves/SaveManager.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Widgets/Button.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

struct Camp {
    Engine::Vector2Int cell{};
    Engine::DateTime since;

    bool operator==(const Camp&) const = default;
    JSON_FIELDS(Camp, cell, since)
};

struct Unwritable {};
// Found through the argument's namespace when the JSON library converts the value, so the failure
// starts inside the conversion.
void to_json(Engine::Json&, const Unwritable&) {
    throw Engine::Error("cannot be written");
}

class SaveManagerTest : public Testing::EngineTest {
protected:
    /// Starts again without the notice that a quit gives.
    void Crash() { runtime.emplace(info, clock, 1); }
};

TEST_F(SaveManagerTest, EachKindHasItsOwnKeysAndSurvivesAQuit) {
    const Camp camp{{3, 4}, Engine::DateTime::UtcNow()};
    SaveManager::SetInt("a", 5);
    // The key "a" is already taken by an int, yet the string lookup returns its default.
    EXPECT_EQ(SaveManager::GetString("a", "x"), "x");
    SaveManager::SetString("a", "é\"\n");
    SaveManager::SetFloat("a", 0.1F);
    SaveManager::SetBool("a", true);
    SaveManager::SetObject("camp", camp);
    SaveManager::SetArray<int>("list", {1, 2});
    // Nothing was saved explicitly, so all the values below come from the write at quit.
    Restart();

    EXPECT_EQ(SaveManager::GetInt("a"), 5);
    EXPECT_EQ(SaveManager::GetInt("A", -1), -1);
    EXPECT_EQ(SaveManager::GetString("a"), "é\"\n");
    EXPECT_EQ(SaveManager::GetFloat("a"), 0.1F);
    EXPECT_TRUE(SaveManager::GetBool("a"));
    // An object is kept as its JSON text under a string key, which is why GetString can read it.
    EXPECT_EQ(SaveManager::GetString("camp"), R"({"cell":[3,4],"since":"2024-03-05T08:00:00Z"})");
    EXPECT_EQ(SaveManager::TryGetObject<Camp>("camp"), camp);
    EXPECT_EQ(SaveManager::TryGetArray<int>("list"), (std::vector{1, 2}));
}

TEST_F(SaveManagerTest, WritesOnlyChangesAndOnlyWhenAskedOrPaused) {
    int writes = 0;
    SaveManager::OnBeforeSave().Subscribe([&] { ++writes; });
    SaveManager::SetInt("level", 1);
    SaveManager::Save();
    // Nothing has changed since the save before, so this one neither calls the handlers nor
    // writes.
    SaveManager::Save();
    EXPECT_EQ(writes, 1);

    SaveManager::SetInt("level", 2);
    runtime->SetPaused(true);
    SaveManager::SetInt("level", 3);
    runtime->SetPaused(false);
    EXPECT_EQ(writes, 2);
    // Level 3 was set during the pause, and resuming does not write. It is lost here, and the 2
    // written on pausing remains.
    Crash();
    EXPECT_EQ(SaveManager::GetInt("level"), 2);

    SaveManager::SetSaveOnApplicationPauseOrQuit(false);
    SaveManager::SetInt("level", 4);
    Restart();
    EXPECT_EQ(SaveManager::GetInt("level"), 2);
}

TEST_F(SaveManagerTest, TheWriteAtQuitHoldsWhatYoungerComponentsSet) {
    struct Late : Engine::Component {
        void OnAppQuit() override { SaveManager::SetBool("late", true); }
    };
    // This read starts the saving before Late exists, so Late is the younger of the two. Its value
    // set at quit must still be part of the last write.
    SaveManager::GetBool("late");
    Engine::SceneObject::Create("Late").Add<Late>();
    Restart();
    EXPECT_TRUE(SaveManager::GetBool("late"));
}

TEST_F(SaveManagerTest, FailingHandlersDoNotStopTheWrite) {
    SaveManager::OnBeforeSave().Subscribe([] { throw Engine::Error("first"); });
    SaveManager::OnBeforeSave().Subscribe([] {
        SaveManager::SetInt("stamp", 9);
        // A save from within a handler must not start the handlers again, or this would never end.
        SaveManager::Save();
        throw Engine::Error("second");
    });
    SaveManager::SetInt("level", 1);
    // Both errors arrive together, so the first did not keep the second handler from running.
    EXPECT_THAT(SaveManager::Save, testing::Throws<Engine::AggregateError>(
                                       testing::Property(&Engine::AggregateError::Errors, testing::SizeIs(2))));
    // Leaves out the write at quit, so the stamp can only come from the save that threw.
    Crash();
    EXPECT_EQ(SaveManager::GetInt("stamp"), 9);
}

TEST_F(SaveManagerTest, ObjectsThatCannotBeReadOrWrittenAreLogged) {
    SaveManager::SetString("empty", "");
    SaveManager::SetString("null", "null");
    // A missing key, an empty text and a JSON null all count as no object.
    for (const auto* key : {"absent", "empty", "null"}) EXPECT_FALSE(SaveManager::TryGetObject<Camp>(key));

    SaveManager::SetString("bad", "not json");
    EXPECT_FALSE(SaveManager::TryGetArray<int>("bad"));
    EXPECT_EQ(log.Take(R"(Fail to deserialize json "not json" to an instance of Int32[])"), 1);

    SaveManager::SetObject("bad", Unwritable());
    EXPECT_EQ(log.Take("cannot be written"), 1);
    // The conversion failed before anything was stored, so the earlier text is still there.
    EXPECT_EQ(SaveManager::GetString("bad"), "not json");
}

TEST_F(SaveManagerTest, TheResetButtonWipesTheSaveAtOnceAndQuits) {
    SaveManager::SetInt("level", 7);
    SaveManager::Save();
    auto& object = Engine::SceneObject::Create("Reset");
    auto& button = object.Add<Engine::Button>();
    object.Add<ResetSaveButton>();
    Step();
    button.Click();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // A normal quit could write again. Without it, the 0 below shows that the click itself wiped
    // the files.
    Crash();
    EXPECT_EQ(SaveManager::GetInt("level"), 0);
}

TEST_F(SaveManagerTest, TheMemoryBackEndSharesKeysBetweenKinds) {
    SaveManager::SetSaveSystem(std::make_shared<InMemorySaveSystem>());
    SaveManager::SetInt("a", 5);
    SaveManager::Save();
    EXPECT_EQ(SaveManager::GetInt("a"), 5);
    // All kinds share one set of keys here, so asking for another kind throws instead of giving a
    // default as the file back end does.
    EXPECT_THROW(SaveManager::GetString("a"), Engine::CastError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SaveManagerTest, ThePreferenceBackEndPersistsAndSurvivesGarbage) {
    Engine::FileSystem().Write(folder.Path() / "preferences.json", "garbage");
    PreferenceStoreSaveSystem store;
    store.SetBool("on", true);
    // The unreadable file is reported once, and the store goes on with the new values.
    EXPECT_EQ(log.Take("parse error"), 1);
    store.SetFloat("volume", 1);
    store.SetString("gone", "x");
    store.Delete("gone");
    store.Save();
    Restart();
    // A bool is stored as the int 1, while a float asked for as an int gives the default.
    EXPECT_EQ(store.GetInt("on", 0), 1);
    EXPECT_EQ(store.GetFloat("volume", 0), 1);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_FALSE(store.Has("gone"));
}

}  // namespace
}  // namespace Vellamir::Common
