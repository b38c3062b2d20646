#pragma once

#include <filesystem>

namespace Vellamir::Platform {

/// The read-only data folder, which lies at ../share/tessaly from the program's own folder.
std::filesystem::path GameDataFolder();

}  // namespace Vellamir::Platform
