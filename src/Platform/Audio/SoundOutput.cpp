#include "Platform/Audio/SoundOutput.h"

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Platform {
namespace {

/// 23 ms: soon enough after a tap, and few enough wake-ups for a game that is mostly still.
constexpr Uint16 BufferFrames = 1024;

/// With no sound card, ALSA would print a screenful to stderr at each try. SDL passes on the reason, which we log.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*format*/,
                     ...) {}

/// Pulls the mix for as long as it exists, if the device could be opened.
class Device {
public:
    Device() : initialised_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const SDL_AudioSpec format{.freq = Engine::Voice::OutputRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = BufferFrames,
                                   .callback = Fill,
                                   .userdata = playback_.get()};
        if (initialised_) id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (id_ == 0) {
            Engine::EngineLog::Info(std::string("No sound device, playing silently: ") + SDL_GetError());
            return;
        }
        playback_->SetHasOutput(true);
        SDL_PauseAudioDevice(id_, 0);
    }

    ~Device() {
        if (id_ != 0) SDL_CloseAudioDevice(id_);
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        playback_->SetHasOutput(false);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

private:
    static void Fill(void* playback, Uint8* buffer, int bytes) {
        static_cast<Engine::AudioPlayback*>(playback)->Render(
            {reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    }

    std::shared_ptr<Engine::AudioPlayback> playback_ = Engine::AudioPlayback::Shared();
    bool initialised_;
    SDL_AudioDeviceID id_ = 0;
};

class SoundOutput final : public Engine::Component {
    void OnCreated() override { device_.emplace(); }

    // Closed, not paused: a paused device still wakes up to play silence.
    void OnAppPause(bool paused) override {
        device_.reset();
        if (!paused) device_.emplace();
    }

    std::optional<Device> device_;
};

}  // namespace

void StartSoundOutput() {
    snd_lib_error_set_handler(IgnoreAlsaError);

    Engine::SceneObject& object = Engine::SceneObject::Create("Sound output");
    object.KeepAcrossScenes();
    object.Add<SoundOutput>();
}

}  // namespace Vellamir::Platform
