#pragma once

#include <filesystem>

namespace Vellamir::Platform {

/// Provides this run's fonts and sprites: the pictures from the read-only data folder, the fonts from the system's
/// font packages. Files are opened when first needed, and nothing is rasterised until something is drawn. Only the
/// first call of a run counts. Throws when a font is missing.
void InstallArtwork(const std::filesystem::path& dataFolder);

}  // namespace Vellamir::Platform
