/*
 * Locks the folder itself through a descriptor that stays open as long as the object lives.
 */
#include "Platform/Desktop/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) == 0) {
        // Without O_CLOEXEC, a program started by the game would inherit the descriptor and could
        // keep the lock after the game has ended.
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor_ < 0) {
        // When the folder could be created or was there, the reason is in errno, from `access` or
        // `open`.
        if (!error) error.assign(errno, std::generic_category());
        throw Engine::IoError(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
    }

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(descriptor_);
        throw Engine::IoError(fmt::format("another copy of the game is running on {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace Vellamir::Platform
