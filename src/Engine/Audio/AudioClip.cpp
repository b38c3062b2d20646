/*
 * Loads a recording at most once on request, either at once through `Data` or on a worker, and
 * remembers a failure so that it is not tried again. `state_` steers both ways; a clip made from
 * samples starts out as loaded and never touches a file.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Tasks/Worker.h"

namespace Vellamir::Engine {
namespace {

Samples Load(const std::filesystem::path& file, AudioLoadType type) {
    const Samples mapped = Samples::Map(file);
    // Streaming keeps the mapped file as its source; otherwise the samples are brought into memory
    // here, on the thread that loads.
    return type == AudioLoadType::Streaming ? mapped : mapped.InMemory();
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(std::filesystem::path file) {
    return Create<AudioClip>([&](AudioClip& clip) {
        // The name must be taken before the path is moved away.
        clip.name = file.stem().string();
        clip.file_ = std::move(file);
    });
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, Samples samples) {
    return Create<AudioClip>([&](AudioClip& clip) {
        clip.name = std::move(name);
        clip.samples_ = std::move(samples);
        clip.state_ = AudioLoadState::Loaded;
    });
}

void AudioClip::LoadAudioData() {
    if (state_ != AudioLoadState::Unloaded) return;
    if (loadInBackground) {
        LoadOnWorker();
    } else {
        Data();
    }
}

const Samples* AudioClip::Data() {
    // Does not wait for a background load: a call during one loads the file itself, on the calling
    // thread.
    if (!samples_ && state_ != AudioLoadState::Failed) {
        try {
            samples_ = Load(file_, loadType);
            state_ = AudioLoadState::Loaded;
        } catch (const Error& error) {
            Fail(error);
        }
    }
    return samples_ ? &*samples_ : nullptr;
}

Task<> AudioClip::LoadOnWorker() {
    state_ = AudioLoadState::Loading;
    try {
        // The worker gets copies of the path and type, so it does not read the clip's fields from
        // its own thread.
        samples_ = co_await RunOnWorker([file = file_, type = loadType](WorkClock&) { return Load(file, type); });
        state_ = AudioLoadState::Loaded;
    } catch (const Error& error) {
        // If `Data` has loaded or failed in the meantime, its outcome stands and this failure is
        // not reported.
        if (state_ == AudioLoadState::Loading) Fail(error);
    }
}

void AudioClip::Fail(const std::exception& error) {
    state_ = AudioLoadState::Failed;
    EngineLog::Exception(error);
}

}  // namespace Vellamir::Engine
