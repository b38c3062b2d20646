#include "Common/Saves/PreferenceStoreSaveSystem.h"

#include <utility>

#include "Common/Services/Log.h"
#include "Engine/Device/PreferenceStore.h"

namespace Vellamir::Common {

using Engine::PreferenceStore;

int PreferenceStoreSaveSystem::SetInt(std::string_view key, int value) {
    PreferenceStore::Current().Set(key, value);
    return value;
}
float PreferenceStoreSaveSystem::SetFloat(std::string_view key, float value) {
    PreferenceStore::Current().Set(key, value);
    return value;
}
std::string PreferenceStoreSaveSystem::SetString(std::string_view key, std::string value) {
    PreferenceStore::Current().Set(key, value);
    return value;
}
bool PreferenceStoreSaveSystem::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
    return value;
}

bool PreferenceStoreSaveSystem::GetBool(std::string_view key, bool defaultValue) const {
    return GetInt(key, defaultValue ? 1 : 0) > 0;
}
float PreferenceStoreSaveSystem::GetFloat(std::string_view key, float defaultValue) const {
    return PreferenceStore::Current().Get(key, defaultValue);
}
std::string PreferenceStoreSaveSystem::GetString(std::string_view key, std::string defaultValue) const {
    return PreferenceStore::Current().Get(key, std::move(defaultValue));
}
int PreferenceStoreSaveSystem::GetInt(std::string_view key, int defaultValue) const {
    return PreferenceStore::Current().Get(key, defaultValue);
}

void PreferenceStoreSaveSystem::Load() {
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
