/*
 * Finds the game's data from the place of the running program, and the player's folder from the
 * environment.
 */
#include "Platform/Desktop/DataFolders.h"

#include <cstdlib>

#include "Engine/Core/Error.h"

namespace Vellamir::Platform {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path GameDataFolder() {
    // A program at /opt/game/bin/run gives /opt/game after both parents, and so
    // /opt/game/share/tessaly.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tessaly";
}

fs::path DefaultPersistentDataFolder() {
    // The XDG rules have a relative path ignored.
    if (const fs::path base = PathFromEnvironment("XDG_DATA_HOME"); base.is_absolute()) return base / "tessaly";
    // Unset and empty variables both arrive here as an empty path.
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/tessaly";
    throw Engine::IoError("there is no home folder to save in; name a folder with --data-dir");
}

}  // namespace Vellamir::Platform
