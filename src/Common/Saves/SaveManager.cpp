/*
 * Puts one save system per run behind static calls and decides when it is written. Getters go
 * through `Reading` and setters through `Changing`; both make sure that the component exists, and
 * the second also marks the values as changed. Without that mark `Save` does nothing; with it,
 * handlers first get a chance to add values, and then the system writes. The system is created and
 * loaded at its first use, and suspending the application saves unless that is turned off.
 */
#include "Common/Saves/SaveManager.h"

#include <exception>
#include <utility>

#include "Common/Saves/BackupedJsonSaveSystem.h"
#include "Common/Saves/InMemorySaveSystem.h"
#include "Common/Saves/SaveNotice.h"
#include "Common/Services/Log.h"
#include "Common/Services/PersistentComponent.h"
#include "Engine/Core/FramePhase.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Device/PlayerWrites.h"

namespace Vellamir::Common {
namespace {

/// How the player's writes name this one.
constexpr std::string_view Writer = "progress";

struct State {
    // Null until the first call of `SaveSystem` or `SetSaveSystem`.
    std::shared_ptr<ISaveSystem> saveSystem;
    Engine::Event<> onBeforeSave;
    bool saveOnApplicationPauseOrQuit = true;
    // Set by `Changing`, and cleared by a load or a write that succeeds.
    bool isDirty = false;
    // True while the handlers run, so that a `Save` from one of them returns at once.
    bool isAnnouncingSave = false;
};

State& Store() {
    return Engine::PerRun<State>();
}

/// The component is there to hear of pause and quit.
void InitializeComponentIfNecessary() {
    PersistentComponent::GetOrCreate<SaveManager>();
}

const ISaveSystem& Reading() {
    InitializeComponentIfNecessary();
    return SaveManager::SaveSystem();
}

ISaveSystem& Changing() {
    InitializeComponentIfNecessary();
    // Fetched before the mark is set, because a first use loads the system, and loading clears the
    // mark.
    ISaveSystem& saveSystem = SaveManager::SaveSystem();
    Store().isDirty = true;
    return saveSystem;
}

}  // namespace

bool SaveManager::GetBool(std::string_view key, bool defaultValue) {
    return Reading().GetBool(key, defaultValue);
}
int SaveManager::GetInt(std::string_view key, int defaultValue) {
    return Reading().GetInt(key, defaultValue);
}
float SaveManager::GetFloat(std::string_view key, float defaultValue) {
    return Reading().GetFloat(key, defaultValue);
}
std::string SaveManager::GetString(std::string_view key, std::string defaultValue) {
    return Reading().GetString(key, std::move(defaultValue));
}

bool SaveManager::SetBool(std::string_view key, bool value) {
    return Changing().SetBool(key, value);
}
int SaveManager::SetInt(std::string_view key, int value) {
    return Changing().SetInt(key, value);
}
float SaveManager::SetFloat(std::string_view key, float value) {
    return Changing().SetFloat(key, value);
}
std::string SaveManager::SetString(std::string_view key, std::string value) {
    return Changing().SetString(key, std::move(value));
}

void SaveManager::WriteObject(std::string_view key, const std::function<std::string()>& write) {
    ISaveSystem& saveSystem = Changing();
    try {
        // When `write` throws, `SetString` is not reached and the key keeps its old value.
        saveSystem.SetString(key, write());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void SaveManager::ReadObject(std::string_view key, std::string (*typeName)(),
                             const std::function<void(const Engine::Json&)>& read) {
    const std::string text = GetString(key);
    // An empty text, like a JSON null below, leaves the caller's object as it is, since `read` is
    // not called.
    if (text.empty()) return;
    try {
        const Engine::Json json = Engine::ParseJson(text);
        if (!json.is_null()) read(json);
    } catch (const std::exception&) {
        // Errors from `read` end up here as well as parse errors, so the caller learns of neither.
        Log::Exception(Engine::Error("Fail to deserialize json \"" + text + "\" to an instance of " + typeName(),
                                     std::current_exception()));
    }
}

void SaveManager::Save() {
    State& store = Store();
    // A handler that saves is served by the write that follows it.
    if (!store.isDirty || store.isAnnouncingSave) return;

    store.isAnnouncingSave = true;
    // Errors are collected so that a failing handler does not prevent the write; they are thrown
    // together at the end.
    std::vector<std::exception_ptr> errors = store.onBeforeSave.RaiseCollectingErrors();
    store.isAnnouncingSave = false;

    try {
        SaveSystem().Save();
        // Reached only when the write went through. After an `IoError` the mark stays, so the next
        // `Save` tries again.
        store.isDirty = false;
        Engine::PlayerWrites::Succeeded(Writer);
    } catch (const Engine::IoError& error) {
        Engine::PlayerWrites::Failed(Writer, Engine::Application::Info().persistentDataFolder, error);
    }
    if (!errors.empty()) throw Engine::AggregateError(std::move(errors));
}

void SaveManager::Load() {
    SaveSystem().Load();
    // Memory now holds what was loaded, and changes not yet saved are gone.
    Store().isDirty = false;
}

void SaveManager::DeleteAll() {
    // Goes through `Changing` because `Save` would return at once without the mark. The handlers
    // still run in that save and can add values to the emptied system.
    Changing().DeleteAll();
    Save();
}

void SaveManager::DeleteAllAndStopWriting() {
    // Not through `Save`, whose handlers would put their values back.
    SaveSystem().DeleteAll();
    // An error goes to the caller, and the old system then stays in place.
    SaveSystem().Save();
    // Later changes and saves go to memory and no longer reach the disk.
    SetSaveSystem(std::make_shared<InMemorySaveSystem>());
}

void SaveManager::DeleteSaveFolder() {
    // Values in memory and the mark are untouched, so a later save can write them out again.
    Engine::FileSystem::Current().Remove(Engine::Application::Info().persistentDataFolder);
}

bool SaveManager::IsDirty() {
    return Store().isDirty;
}

Engine::Event<>& SaveManager::OnBeforeSave() {
    return Store().onBeforeSave;
}

bool SaveManager::SaveOnApplicationPauseOrQuit() {
    return Store().saveOnApplicationPauseOrQuit;
}

void SaveManager::SetSaveOnApplicationPauseOrQuit(bool save) {
    Store().saveOnApplicationPauseOrQuit = save;
}

ISaveSystem& SaveManager::SaveSystem() {
    // `SetSaveSystem` loads, and loading calls this method again. That ends there, because the
    // pointer is stored before `Load` is called.
    if (!Store().saveSystem) SetSaveSystem(std::make_shared<BackupedJsonSaveSystem>());
    return *Store().saveSystem;
}

void SaveManager::SetSaveSystem(std::shared_ptr<ISaveSystem> saveSystem) {
    // Refused before anything changes, so the system in use stays.
    if (!saveSystem) throw Engine::ArgumentNullError("saveSystem");
    Store().saveSystem = std::move(saveSystem);
    Load();
}

void SaveManager::OnCreated() {
    PersistentComponent::GetOrCreate<SaveNotice>();
    // Not in `OnAppPause` and `OnAppQuit`: what younger components set in theirs would miss the write.
    Engine::OnSuspended().Subscribe(this, [] {
        if (SaveOnApplicationPauseOrQuit()) Save();
    });
}

}  // namespace Vellamir::Common
