#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Audio/Samples.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Engine {

enum class AudioLoadType {
    /// Held in memory: it starts at once.
    DecompressOnLoad,
    /// Read from its file while it plays.
    Streaming,
};

enum class AudioLoadState { Unloaded, Loading, Loaded, Failed };

/// A recording. One that comes from a file is loaded on request, or else when first played.
class AudioClip final : public Asset {
public:
    /// A WAV file, named after it.
    static std::shared_ptr<AudioClip> FromFile(std::filesystem::path file);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, Samples samples);

    AudioLoadType loadType = AudioLoadType::DecompressOnLoad;
    /// Makes `LoadAudioData` use a worker.
    bool loadInBackground = false;
    /// Its channels describe a sound field, of which only the first, the omnidirectional one, is played.
    bool ambisonic = false;

    AudioLoadState LoadState() const { return state_; }
    void LoadAudioData();
    /// Loads it now if need be. Null when that failed, which is logged once.
    const Samples* Data();

private:
    Task<> LoadOnWorker();
    void Fail(const std::exception& error);

    std::filesystem::path file_;
    std::optional<Samples> samples_;
    AudioLoadState state_ = AudioLoadState::Unloaded;
};

}  // namespace Vellamir::Engine
