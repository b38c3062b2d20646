/*
 * Resamples one recording to the output rate and adds it to a stereo buffer. `position_` counts
 * frames of the recording and advances by `Speed` for each output frame, while `gains_` moves
 * towards `TargetGains` in small steps. A stop only sets that target to silence, and the voice is
 * finished once its gains arrive there or the recording ends.
 */
#include "Engine/Audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Engine {
namespace {

constexpr float FullScale = 32768;
/// A gain takes 5 ms to go from 1 to 0.
constexpr float GlidePerFrame = 1 / (0.005F * Voice::OutputRate);

float Glide(float from, float to) {
    // Lands exactly on `to` once it is within a step, which the comparisons with `Gains{}` rely
    // on. At 44100 frames per second, going from 1 to 0 takes 221 steps.
    return std::clamp(to, from - GlidePerFrame, from + GlidePerFrame);
}

}  // namespace

Voice::Voice(Samples samples, VoiceSettings initialSettings)
    : settings(std::move(initialSettings)), samples_(std::move(samples)) {
    // Starts at full level, so the recording's first milliseconds are not faded in.
    gains_ = TargetGains();
}

void Voice::MixInto(std::span<float> stereo) {
    const Gains target = TargetGains();
    if (target == Gains{} && gains_ == Gains{}) return Skip(static_cast<double>(stereo.size()) / 2);

    const std::size_t frames = samples_.Frames();
    const std::size_t channels = samples_.channels;
    const std::size_t rightChannel = channels > 1 && !settings.firstChannelOnly ? 1 : 0;
    // The last frame blends into the first when looping, and otherwise into itself. Without frames
    // this wraps around, but the loop below then never runs.
    const std::size_t afterLast = settings.loop ? 0 : frames - 1;
    const std::int16_t* values = samples_.values.data();
    const auto end = static_cast<double>(frames);
    const double speed = Speed();

    for (std::size_t out = 0; out + 1 < stereo.size() && position_ < end; out += 2) {
        const auto index = static_cast<std::size_t>(position_);
        // At position 10.25 the output is three quarters of frame 10 and one quarter of frame 11.
        const auto fraction = static_cast<float>(position_ - static_cast<double>(index));
        const std::int16_t* frame = values + index * channels;
        const std::int16_t* next = values + (index + 1 < frames ? index + 1 : afterLast) * channels;

        gains_ = {Glide(gains_.left, target.left), Glide(gains_.right, target.right)};
        stereo[out] += LerpUnclamped<float>(frame[0], next[0], fraction) / FullScale * gains_.left;
        stereo[out + 1] +=
            LerpUnclamped<float>(frame[rightChannel], next[rightChannel], fraction) / FullScale * gains_.right;

        position_ += speed;
        // Keeps the overshoot: with 100 frames, 100.5 becomes 0.5.
        if (settings.loop && position_ >= end) position_ = std::fmod(position_, end);
    }
}

void Voice::Skip(double frames) {
    // Also keeps an empty looping recording away from `fmod` by 0, which would make the position
    // NaN.
    if (IsPastEnd()) return;
    // Nobody hears a jump here, so a stopped voice is finished at once.
    gains_ = TargetGains();
    position_ += frames * Speed();
    if (settings.loop) position_ = std::fmod(position_, static_cast<double>(samples_.Frames()));
}

bool Voice::IsFinished() const {
    return IsPastEnd() || (stopped_ && gains_ == Gains{});
}

Voice::Gains Voice::TargetGains() const {
    if (stopped_) return {};
    const float gain = Clamp01(settings.volume) * (settings.group ? settings.group->Gain() : 1);
    // Panning only lowers the far side: a pan of 0.5 gives 0.5 left and 1 right, times the gain.
    return {gain * Clamp01(1 - settings.pan), gain * Clamp01(1 + settings.pan)};
}

double Voice::Speed() const {
    constexpr float HighestPitch = 8;
    const double pitch = settings.pitch > 0 ? std::min(settings.pitch, HighestPitch) : 0;
    // A 22050 Hz recording at pitch 1 moves half a frame per output frame. A pitch of 0 or less
    // holds it in place.
    return pitch * samples_.rate / OutputRate;
}

}  // namespace Vellamir::Engine
