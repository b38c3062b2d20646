/*
 * Holds the preferences in memory as one map of variants, and splits it into a map for each type
 * to write it as JSON. The constructor merges those maps back; `Set` and `Delete` change memory
 * only, and `Save` replaces the whole file.
 */
#include "Engine/Device/PreferenceStore.h"

#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Engine {
namespace {

struct Contents {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;

    void Add(const std::string& key, int value) { ints[key] = value; }
    void Add(const std::string& key, float value) { floats[key] = value; }
    void Add(const std::string& key, const std::string& value) { strings[key] = value; }

    JSON_FIELDS(Contents, ints, floats, strings)
};

}  // namespace

PreferenceStore& PreferenceStore::Current() {
    return PerRun<PreferenceStore>();
}

PreferenceStore::PreferenceStore() : file_(Application::Info().persistentDataFolder / "preferences.json") {
    Guarded([this] {
        if (!std::filesystem::exists(file_)) return;
        // Parsing ends before the first insert, so a file that fails to parse adds nothing.
        const auto contents = FromJson<Contents>(FileSystem::Current().Read(file_));
        // `insert` keeps an entry that is already there: a key listed as both int 1 and string "a"
        // stays 1.
        values_.insert(contents.ints.begin(), contents.ints.end());
        values_.insert(contents.floats.begin(), contents.floats.end());
        values_.insert(contents.strings.begin(), contents.strings.end());
    });
}

void PreferenceStore::Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::Delete(std::string_view key) {
    values_.erase(std::string(key));
}

void PreferenceStore::Save() const {
    Contents contents;
    for (const auto& entry : values_) {
        // The type held picks the overload of `Add`, and so the map that the value is saved in.
        std::visit([&](const auto& value) { contents.Add(entry.first, value); }, entry.second);
    }
    FileSystem::Current().Replace(file_, ToJson(contents));
}

}  // namespace Vellamir::Engine
