/*
 * Plays sounds on the fixed set of sources of the low-latency player, with one pooled proxy for
 * each. A start warns of settings that have no effect here, takes the proxy with the oldest play
 * time, releases it and fills in the new sound. Proxies keep their own volume, pitch and pan, and
 * each volume sent to the player is first multiplied by the ratio of the sound's output.
 */
#include "Common/Sounds/NativeSourceProxy.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Common/Sounds/SoundsManager.h"
#include "Engine/Audio/LowLatencyPlayer.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {
namespace {

using Engine::LowLatencyPlayer;

// The smallest positive float, which stands for silence at the start of a fade-in and the end of a
// fade-out, so that `volume_` is not exactly 0.
constexpr float Faintest = std::numeric_limits<float>::denorm_min();

struct Pool {
    std::vector<Engine::Handle<NativeSourceProxy>> sources;
};

void WarnIgnored(std::string_view setting, const std::string& id) {
    Log::Warning(
        fmt::format("The native player cannot apply {0} to sound {1}. Action: leave its {0} alone, or turn "
                    "lowLatencyWithNativePlayer off",
                    setting, id));
}

}  // namespace

NativeSourceProxy& NativeSourceProxy::Start(std::string id, const SoundSettings& settings, Engine::Samples preloaded,
                                            float fadeInDuration) {
    // The sound still plays after either warning, just without that setting.
    if (settings.spatialBlend != 0) WarnIgnored("spatialBlend", id);
    if (settings.pitchRange.start != 1 || settings.pitchRange.end != 1) WarnIgnored("pitch", id);

    NativeSourceProxy& proxy = TakeOldest();
    // Must come before the new values: it ends what the proxy was still playing under its former
    // id.
    proxy.Release();
    proxy.SetID(std::move(id));
    proxy.audioClip_ = settings.clip;
    proxy.nativePointer_ = std::move(preloaded);
    proxy.output_ = settings.output;
    proxy.panStereo_ = settings.panStereo;
    proxy.loop_ = settings.loop;
    proxy.Play(settings.volumeRange.Random(), fadeInDuration);
    return proxy;
}

NativeSourceProxy& NativeSourceProxy::TakeOldest() {
    auto& sources = Engine::PerRun<Pool>().sources;
    // Creates the whole pool on first use. The size is read before the proxy is added, so the
    // proxy at index 0 drives native source 0, and so on.
    while (sources.size() < LowLatencyPlayer::SourceCount) {
        sources.emplace_back(CreateObject().Add<NativeSourceProxy>(static_cast<int>(sources.size())));
    }
    // Proxies that have not played hold the lowest float as their time, so they are taken before
    // any that has.
    return **std::ranges::min_element(sources, {}, [](const auto& proxy) { return proxy->lastPlayTime_; });
}

void NativeSourceProxy::SetVolume(float volume) {
    volume_ = volume;
    // A volume of 0.8 on an output at ratio 0.5 reaches the player as 0.4, while `Volume` still
    // answers 0.8.
    LowLatencyPlayer::Shared().SetVolume(nativeSource_, OutputRatio() * volume);
}

void NativeSourceProxy::SetPitch(float pitch) {
    pitch_ = pitch;
    WarnIgnored("pitch", ID());
}

void NativeSourceProxy::SetPanStereo(float pan) {
    panStereo_ = pan;
    LowLatencyPlayer::Shared().SetPan(nativeSource_, pan);
}

bool NativeSourceProxy::IsPlaying() const {
    return LowLatencyPlayer::Shared().PlaybackTime(nativeSource_).has_value();
}

void NativeSourceProxy::Play(float targetedVolume, float fadeInDuration) {
    const float ratio = OutputRatio();
    // Nothing would be heard, so no native source is started. `lastPlayTime_` stays unchanged too,
    // which leaves this proxy first in line for the next sound.
    if (ratio * targetedVolume == 0) return;

    volume_ = fadeInDuration > 0 ? Faintest : targetedVolume;
    LowLatencyPlayer::Shared().Play(nativeSource_, nativePointer_, ratio * volume_, panStereo_, loop_);
    // Moves the proxy to the back of the order that `TakeOldest` follows.
    lastPlayTime_ = Engine::Time::SinceStart();
    FadeTo(targetedVolume, fadeInDuration);
}

void NativeSourceProxy::Stop(float fadeOutDuration) {
    FadeOutAndRelease(Faintest, fadeOutDuration);
}

void NativeSourceProxy::InternalRelease() {
    LowLatencyPlayer::Shared().Stop(nativeSource_);
}

float NativeSourceProxy::OutputRatio() const {
    return SoundsManager::Instance().GetRatioVolume(output_);
}

}  // namespace Vellamir::Common
