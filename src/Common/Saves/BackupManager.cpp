/*
 * Finds the files of a rotation by matching names in the template's folder and orders them by
 * write time; the number in a name plays no part in its age. Templates are checked and made
 * absolute here, and filled with a number when a new file is named. Files that could not be read
 * are renamed so that they drop out of later listings.
 */
#include "Common/Saves/BackupManager.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "Engine/Text/Strings.h"

namespace Vellamir::Common::BackupManager {
namespace {

constexpr std::string_view Placeholder = "{0}";

/// Each placeholder stands for any run of characters.
bool Matches(std::string_view name, std::string_view pattern) {
    const std::size_t gap = pattern.find(Placeholder);
    if (gap == std::string_view::npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, gap))) return false;
    // Tries each length for the run, from none upwards. With "save_{0}.json" and "save_12.json",
    // `rest` goes from 5 to 7, where ".json" is left on both sides.
    for (std::size_t rest = gap; rest <= name.size(); ++rest) {
        if (Matches(name.substr(rest), pattern.substr(gap + Placeholder.size()))) return true;
    }
    return false;
}

}  // namespace

bool SortByWriteTime(const BackupFile& fileA, const BackupFile& fileB) {
    // Strictly greater, as a sort requires; files with equal times come in no fixed order.
    return fileA.writeTime > fileB.writeTime;
}

std::string ToFullPathTemplate(const std::string& path) {
    JsonSaveTools::ThrowIfNotJsonPath(path);
    if (path.find(Placeholder) == std::string::npos) {
        throw Engine::ArgumentError("Your path must be contains template : {0} to work");
    }
    return JsonSaveTools::ToFullJsonPath(path);
}

std::string FillPathTemplate(const std::string& fullPathTemplate, int index) {
    std::filesystem::path path = fullPathTemplate;
    // Fills in the file name alone; a "{0}" in a folder's name stays.
    return path.replace_filename(
        Engine::Strings::ReplaceAll(path.filename().native(), Placeholder, std::to_string(index)));
}

std::vector<BackupFile> ListFiles(const std::string& fullPathTemplate) {
    Engine::FileSystem& disk = Engine::FileSystem::Current();
    const std::filesystem::path pattern = fullPathTemplate;
    // Comes first so that the listing has a folder to read on a first run.
    disk.CreateFolder(pattern.parent_path());

    std::vector<BackupFile> files;
    for (const auto& file : disk.ListFiles(pattern.parent_path())) {
        if (Matches(file.filename().native(), pattern.filename().native())) {
            files.push_back({file, disk.WriteTime(file)});
        }
    }
    std::ranges::sort(files, SortByWriteTime);
    return files;
}

std::vector<std::string> KeepAside(std::vector<std::string>& files, const std::string& stamp) {
    Engine::FileSystem& disk = Engine::FileSystem::Current();
    std::vector<std::string> kept;
    while (!files.empty()) {
        const std::filesystem::path file = files.back();
        // Listed again for each file, so that names given in earlier rounds count as taken.
        const auto taken = disk.ListFiles(file.parent_path());
        // A template ends in ".json", and these names do not.
        std::filesystem::path aside = file;
        aside += ".unreadable-" + stamp;
        // When the plain name is taken, the copies are numbered from "-2" upwards until one is
        // free.
        for (int copy = 2; std::ranges::find(taken, aside) != taken.end(); ++copy) {
            aside = file;
            aside += ".unreadable-" + stamp + "-" + std::to_string(copy);
        }
        disk.Rename(file, aside);
        kept.push_back(aside);
        // Dropped only after the rename, so a throw leaves this file and those not yet reached in
        // the list.
        files.pop_back();
    }
    return kept;
}

}  // namespace Vellamir::Common::BackupManager
