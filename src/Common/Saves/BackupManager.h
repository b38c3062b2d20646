#pragma once

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Common/Saves/JsonSaveTools.h"
#include "Common/Services/Log.h"

/// Keeps a record in a rotation of files: a write replaces the oldest, a read takes the newest that is sound. A path
/// template holds "{0}" in its file name, in place of the file's number.
namespace Vellamir::Common::BackupManager {

/// How many files a rotation starts with.
inline constexpr int nBackup = 5;

struct BackupFile {
    std::string path;
    Engine::FileSystem::Time writeTime;
};

/// Newest first.
bool SortByWriteTime(const BackupFile& fileA, const BackupFile& fileB);
/// Checks the template, and places a relative one under the persistent-data folder.
std::string ToFullPathTemplate(const std::string& path);
std::string FillPathTemplate(const std::string& fullPathTemplate, int index);
/// The files that match, newest first. Creates their folder.
std::vector<BackupFile> ListFiles(const std::string& fullPathTemplate);

template <ISaveable T>
std::string GetDefaultPathTemplate() {
    const std::string name = Engine::TypeName<T>();
    return JsonSaveTools::ToFullPersistantPath(name + "/" + name + "_{0}.json");
}

template <ISaveable T>
std::string GetDefaultOrFullPathTemplate(const std::optional<std::string>& path) {
    return path ? ToFullPathTemplate(*path) : GetDefaultPathTemplate<T>();
}

/// As `ListFiles`, but starts a rotation of empty records when there is none.
template <ISaveable T>
std::vector<BackupFile> GetFilesSortedByDate(const std::string& fullPathTemplate) {
    std::vector<BackupFile> files = ListFiles(fullPathTemplate);
    if (!files.empty()) return files;
    for (int index = 0; index < nBackup; ++index) {
        T empty;
        const auto newest = files.empty() ? std::nullopt : std::optional(files.front().writeTime);
        JsonSaveTools::Save(empty, FillPathTemplate(fullPathTemplate, index), newest);
        files = ListFiles(fullPathTemplate);
    }
    if (files.empty()) throw Engine::IoError("No file matches " + fullPathTemplate);
    return files;
}

/// Renames each file, in its folder, so that no template matches it any more: with `stamp` in its name, and without
/// writing over another file. Each file leaves the list once it is renamed, so that after an error the list holds
/// those that are left. Returns the new paths.
std::vector<std::string> KeepAside(std::vector<std::string>& files, const std::string& stamp);

/// What cannot be read is logged and passed over; with nothing left, the record is an empty one. Then, when there
/// were files, `unreadable` receives them all.
template <ISaveable T>
T GetLastSave(const std::optional<std::string>& pathTemplate = {}, std::vector<std::string>* unreadable = nullptr) {
    std::vector<BackupFile> files;
    try {
        files = GetFilesSortedByDate<T>(GetDefaultOrFullPathTemplate<T>(pathTemplate));
    } catch (const Engine::IoError& error) {
        Log::Exception(error);
    }
    for (const BackupFile& file : files) {
        try {
            T data = JsonSaveTools::Load<T>(file.path, /*hashCheck=*/true, /*hashCheckOnOldVersion=*/false);
            if (data.FileSaveVersion() == data.CurrentSaveVersion()) return data;
        } catch (const std::exception&) {
            Log::Exception(Engine::Error("Skipped the save file " + file.path, std::current_exception()));
        }
    }
    if (unreadable) std::ranges::transform(files, std::back_inserter(*unreadable), &BackupFile::path);
    return T();
}

template <ISaveable T>
void SaveByErasingOlderSave(T& toSave, const std::optional<std::string>& pathTemplate = {}) {
    const std::vector<BackupFile> files = GetFilesSortedByDate<T>(GetDefaultOrFullPathTemplate<T>(pathTemplate));
    JsonSaveTools::Save(toSave, files.back().path, files.front().writeTime);
}

}  // namespace Vellamir::Common::BackupManager
