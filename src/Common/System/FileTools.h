#pragma once

#include <filesystem>
#include <string>

namespace Vellamir::Common::FileTools {

/// The Base64 text of the file's SHA-256 digest. Any thread may call it.
std::string GetFileHash(const std::filesystem::path& filePath);

}  // namespace Vellamir::Common::FileTools
