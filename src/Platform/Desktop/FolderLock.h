#pragma once

#include <filesystem>

namespace Vellamir::Platform {

/// Claims the persistent-data folder for one copy of the game. The claim is no file, and ends with the process.
class FolderLock {
public:
    /// Creates the folder if it is missing. Throws an `IoError`, worded for the player, when it is unusable or taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace Vellamir::Platform
