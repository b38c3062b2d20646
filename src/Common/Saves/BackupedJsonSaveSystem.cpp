/*
 * Holds typed key-value lists in one record, which `Load` fills from the rotation and `Save`
 * writes back to it. Reads and writes touch memory alone, and the type held in the variant picks
 * the list. The paths in `unreadable_` tie loading to saving: `Load` collects them and tries to
 * move the files away, and `Save` tries again with those that are left before it writes.
 */
#include "Common/Saves/BackupedJsonSaveSystem.h"

#include <algorithm>
#include <chrono>
#include <concepts>
#include <filesystem>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "Common/Saves/BackupManager.h"
#include "Common/Saves/SaveNotice.h"
#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Time/Clock.h"

namespace Vellamir::Common {
namespace {

/// The list that holds values of type T.
template <class T>
auto& EntriesOf(auto& data) {
    if constexpr (std::same_as<T, bool>) {
        return data.Bools();
    } else if constexpr (std::same_as<T, int>) {
        return data.Ints();
    } else if constexpr (std::same_as<T, float>) {
        return data.Floats();
    } else {
        return data.Strings();
    }
}

}  // namespace

BackupedJsonSaveSystem::BackupedJsonSaveSystem(std::optional<std::string> relativeSavePathTemplate)
    : relativeSavePathTemplate_(std::move(relativeSavePathTemplate)) {
    // Called for its check alone. The template is kept as given and resolved again at each load
    // and save.
    if (relativeSavePathTemplate_) BackupManager::ToFullPathTemplate(*relativeSavePathTemplate_);
}

TypedSaveSystem::Value BackupedJsonSaveSystem::Read(std::string_view key, Value defaultValue) const {
    const auto read = [&]<class T>(const T& fallback) -> Value {
        const auto& entries = EntriesOf<T>(saveData_);
        const auto entry = std::ranges::find(entries, key, &SavedKeyValue<T>::k);
        return entry == entries.end() ? fallback : entry->v;
    };
    return std::visit(read, defaultValue);
}

void BackupedJsonSaveSystem::Write(std::string_view key, Value value) {
    const auto write = [&]<class T>(T& held) {
        auto& entries = EntriesOf<T>(saveData_);
        auto entry = std::ranges::find(entries, key, &SavedKeyValue<T>::k);
        // Inserting can move the whole list, so the iterator is taken anew from `insert`. The
        // entry goes at the end, and only when the key is missing, which keeps keys unique.
        if (entry == entries.end()) entry = entries.insert(entry, {std::string(key)});
        entry->v = std::move(held);
    };
    std::visit(write, value);
}

void BackupedJsonSaveSystem::Load() {
    // `GetLastSave` appends to the list, so paths from an earlier load have to go first.
    unreadable_.clear();
    saveData_ = BackupManager::GetLastSave<SaveData>(relativeSavePathTemplate_, &unreadable_);
    // Moved entries land behind those already there, and a lookup takes the first match, so a key
    // present in both keeps its value from `Strings`. Clearing stops the emptied entries from
    // being written out again.
    for (auto* older : {&saveData_.Arrays(), &saveData_.Objects()}) {
        std::ranges::move(*older, std::back_inserter(saveData_.Strings()));
        older->clear();
    }
    try {
        KeepUnreadableAside();
    } catch (const Engine::IoError& error) {
        // The load still counts: paths not yet renamed stay in `unreadable_` for `Save`.
        Log::Exception(error);
    }
}

void BackupedJsonSaveSystem::Save() {
    // An error is let through here, which ends the save before it replaces a file.
    KeepUnreadableAside();
    BackupManager::SaveByErasingOlderSave(saveData_, relativeSavePathTemplate_);
}

void BackupedJsonSaveSystem::KeepUnreadableAside() {
    if (unreadable_.empty()) return;
    const auto now = std::chrono::floor<std::chrono::seconds>(Engine::Service<Engine::Clock>().UtcNow());
    const std::vector<std::string> kept = BackupManager::KeepAside(unreadable_, fmt::format("{:%Y%m%d-%H%M%S}", now));
    // At least one file was renamed, so `kept` has a first element.
    const std::filesystem::path folder = std::filesystem::path(kept.front()).parent_path();
    Log::Warning(
        fmt::format("No save file could be read; they are kept aside in {}, and a new game begins", folder.string()));
    SaveNotice::TellUnreadableKept(folder);
}

void BackupedJsonSaveSystem::DeleteAll() {
    // The files keep their contents until the next `Save`.
    saveData_ = {};
}

}  // namespace Vellamir::Common
