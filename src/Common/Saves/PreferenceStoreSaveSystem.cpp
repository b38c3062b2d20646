/*
 * Passes calls on to the current preference store and keeps no values itself. The type of the
 * default, or of the value written, decides what the store is asked for.
 */
#include "Common/Saves/PreferenceStoreSaveSystem.h"

#include <concepts>
#include <utility>

#include "Common/Services/Log.h"
#include "Engine/Device/PreferenceStore.h"

namespace Vellamir::Common {

using Engine::PreferenceStore;

TypedSaveSystem::Value PreferenceStoreSaveSystem::Read(std::string_view key, Value defaultValue) const {
    const auto read = [key]<class T>(const T& fallback) -> Value {
        if constexpr (std::same_as<T, bool>) {
            // Asked for as an int, with the default turned into 0 or 1; a stored number above 0
            // reads as true.
            return PreferenceStore::Current().Get(key, int{fallback}) > 0;
        } else {
            return PreferenceStore::Current().Get(key, fallback);
        }
    };
    return std::visit(read, defaultValue);
}

void PreferenceStoreSaveSystem::Write(std::string_view key, Value value) {
    std::visit([key](auto& held) { PreferenceStore::Current().Set(key, std::move(held)); }, value);
}

void PreferenceStoreSaveSystem::Load() {
    // Reads go to the store, so there is nothing to fill. `SaveManager` loads a system as soon as
    // it is set, so choosing this one logs the warning as well.
    Log::Warning("Load is not implemented for PreferenceStoreSaveSystem: the preference store is already saved");
}

void PreferenceStoreSaveSystem::Save() {
    PreferenceStore::Current().Save();
}

void PreferenceStoreSaveSystem::DeleteAll() {
    PreferenceStore::Current().DeleteAll();
}

bool PreferenceStoreSaveSystem::Delete(std::string_view key) {
    PreferenceStore::Current().Delete(key);
    return true;
}

bool PreferenceStoreSaveSystem::Has(std::string_view key) const {
    return PreferenceStore::Current().Has(key);
}

}  // namespace Vellamir::Common
