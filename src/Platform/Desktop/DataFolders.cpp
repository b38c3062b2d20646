#include "Platform/Desktop/DataFolders.h"

namespace Vellamir::Platform {

std::filesystem::path GameDataFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tessaly";
}

}  // namespace Vellamir::Platform
