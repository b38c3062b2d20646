#pragma once

#include <filesystem>
#include <string>

namespace Vellamir::Content {

/// Turns the words, levels, missions, collections, texts and settings under `assets` into the five descriptor files
/// and config.json under `data`. `version` goes into the descriptors' names. Throws an AssetError, before anything is
/// written, on a mistake in the assets.
void BuildDataFolder(const std::filesystem::path& assets, const std::filesystem::path& data,
                     const std::string& version);

}  // namespace Vellamir::Content
