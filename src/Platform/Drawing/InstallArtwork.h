#pragma once

#include <filesystem>

namespace Vellamir::Platform {

/// Provides this run's fonts and sprites from the read-only data folder. Files are opened when first needed, and
/// nothing is rasterised until something is drawn. Only the first call of a run counts.
void InstallArtwork(const std::filesystem::path& dataFolder);

}  // namespace Vellamir::Platform
