#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Vellamir::Engine {

/// Interleaved 16-bit sound. It never changes, and copies share it, so any thread may read one.
struct Samples {
    std::span<const std::int16_t> values;
    int channels = 1;
    int rate = 44100;
    /// Whatever holds `values`.
    std::shared_ptr<const void> storage;

    static Samples Of(std::vector<std::int16_t> values, int channels, int rate);
    /// Maps a 16-bit PCM WAV file, whose pages are then read as they are played. Throws `IoError` or `FormatError`.
    static Samples Map(const std::filesystem::path& file);
    /// The same sound, held in memory.
    Samples InMemory() const;

    std::size_t Frames() const { return values.size() / channels; }
    /// In seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
};

}  // namespace Vellamir::Engine
