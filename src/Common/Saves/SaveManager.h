#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonTypeName.h"
#include "Common/Json/VectorConverters.h"
#include "Common/Saves/ISaveSystem.h"
#include "Engine/Core/Event.h"
#include "Engine/Json/Json.h"
#include "Engine/Json/JsonTime.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// The key-value store of everything that outlives a run. It loads itself on first use. Values change in memory, and
/// reach the disk on `Save` and when the application pauses or quits. Each kind of value has its own keys; objects
/// and arrays are JSON texts among the strings.
class SaveManager final : public Engine::Component {
public:
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string defaultValue = {});

    static bool SetBool(std::string_view key, bool value);
    static int SetInt(std::string_view key, int value);
    static float SetFloat(std::string_view key, float value);
    static std::string SetString(std::string_view key, std::string value);

    /// A value that cannot be written is logged, and the entry keeps its text.
    template <class T>
    static T SetObject(std::string_view key, T value) {
        WriteObject(key, [&] { return Engine::ToJson(value); });
        return value;
    }

    /// Nothing for an entry that is absent, empty or null, or that is not a T, which is logged.
    template <class T>
    static std::optional<T> TryGetObject(std::string_view key) {
        std::optional<T> value;
        ReadObject(key, &JsonTypeName<T>, [&](const Engine::Json& json) { value.emplace(json.get<T>()); });
        return value;
    }

    template <class T>
    static std::vector<T> SetArray(std::string_view key, std::vector<T> values) {
        return SetObject(key, std::move(values));
    }

    template <class T>
    static std::optional<std::vector<T>> TryGetArray(std::string_view key) {
        return TryGetObject<std::vector<T>>(key);
    }

    /// Writes if anything changed. A disk that refuses is reported to `Engine::PlayerWrites`, and the changes wait for
    /// the next `Save`. Errors of `OnBeforeSave` handlers are thrown after the write, as one `Engine::AggregateError`.
    static void Save();
    /// Drops the changes that were not saved.
    static void Load();
    /// Empties the store and writes it at once.
    static void DeleteAll();
    /// The same, for a quit: whatever is set from now on stays in memory, so the next run starts afresh.
    static void DeleteAllAndStopWriting();
    /// Removes the whole persistent-data folder.
    static void DeleteSaveFolder();

    static bool IsDirty();
    /// The last chance to set values for a write.
    static Engine::Event<>& OnBeforeSave();

    static bool SaveOnApplicationPauseOrQuit();
    static void SetSaveOnApplicationPauseOrQuit(bool save);

    static ISaveSystem& SaveSystem();
    /// Loads the new back end; unsaved changes of the old one are lost.
    static void SetSaveSystem(std::shared_ptr<ISaveSystem> saveSystem);

private:
    static void WriteObject(std::string_view key, const std::function<std::string()>& write);
    static void ReadObject(std::string_view key, std::string (*typeName)(),
                           const std::function<void(const Engine::Json&)>& read);

    void OnCreated() override;
};

}  // namespace Vellamir::Common
