#pragma once

#include <filesystem>

namespace Vellamir::Platform {

/// The read-only data folder, which lies at ../share/tessaly from the program's own folder.
std::filesystem::path GameDataFolder();

/// Where the player's files go unless they say otherwise: under XDG_DATA_HOME. Throws when the user has no home.
std::filesystem::path DefaultPersistentDataFolder();

}  // namespace Vellamir::Platform
