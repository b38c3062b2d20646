#include "Common/Saves/BackupedJsonSaveSystem.h"

#include <algorithm>
#include <utility>

#include "Common/Saves/BackupManager.h"

namespace Vellamir::Common {
namespace {

template <class T>
T Get(const std::vector<SavedKeyValue<T>>& entries, std::string_view key, T defaultValue) {
    const auto entry = std::ranges::find(entries, key, &SavedKeyValue<T>::k);
    return entry == entries.end() ? defaultValue : entry->v;
}

template <class T>
T Set(std::vector<SavedKeyValue<T>>& entries, std::string_view key, T value) {
    const auto entry = std::ranges::find(entries, key, &SavedKeyValue<T>::k);
    if (entry == entries.end()) {
        entries.push_back({std::string(key), value});
    } else {
        entry->v = value;
    }
    return value;
}

}  // namespace

BackupedJsonSaveSystem::BackupedJsonSaveSystem(std::optional<std::string> relativeSavePathTemplate)
    : relativeSavePathTemplate_(std::move(relativeSavePathTemplate)) {
    if (relativeSavePathTemplate_) BackupManager::ToFullPathTemplate(*relativeSavePathTemplate_);
}

int BackupedJsonSaveSystem::SetInt(std::string_view key, int value) {
    return Set(saveData_.Ints(), key, value);
}
float BackupedJsonSaveSystem::SetFloat(std::string_view key, float value) {
    return Set(saveData_.Floats(), key, value);
}
std::string BackupedJsonSaveSystem::SetString(std::string_view key, std::string value) {
    return Set(saveData_.Strings(), key, std::move(value));
}
bool BackupedJsonSaveSystem::SetBool(std::string_view key, bool value) {
    return Set(saveData_.Bools(), key, value);
}

bool BackupedJsonSaveSystem::GetBool(std::string_view key, bool defaultValue) const {
    return Get(saveData_.Bools(), key, defaultValue);
}
float BackupedJsonSaveSystem::GetFloat(std::string_view key, float defaultValue) const {
    return Get(saveData_.Floats(), key, defaultValue);
}
std::string BackupedJsonSaveSystem::GetString(std::string_view key, std::string defaultValue) const {
    return Get(saveData_.Strings(), key, std::move(defaultValue));
}
int BackupedJsonSaveSystem::GetInt(std::string_view key, int defaultValue) const {
    return Get(saveData_.Ints(), key, defaultValue);
}

void BackupedJsonSaveSystem::Load() {
    saveData_ = BackupManager::GetLastSave<SaveData>(relativeSavePathTemplate_);
    for (auto* older : {&saveData_.Arrays(), &saveData_.Objects()}) {
        std::ranges::move(*older, std::back_inserter(saveData_.Strings()));
        older->clear();
    }
}

void BackupedJsonSaveSystem::Save() {
    BackupManager::SaveByErasingOlderSave(saveData_, relativeSavePathTemplate_);
}

void BackupedJsonSaveSystem::DeleteAll() {
    saveData_ = {};
}

}  // namespace Vellamir::Common
