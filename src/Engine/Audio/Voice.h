#pragma once

#include <memory>
#include <span>

#include "Engine/Audio/Samples.h"

namespace Vellamir::Engine {

class AudioMixerGroup;

/// How a recording is played. All of it may change meanwhile.
struct VoiceSettings {
    /// Null to bypass the mixer's volumes.
    std::shared_ptr<const AudioMixerGroup> group;
    float volume = 1;
    /// The speed: 0.5 sounds an octave lower and lasts twice as long.
    float pitch = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    bool loop = false;
    /// 0 is the most important.
    int priority = 128;
    /// Plays the first channel on both sides.
    bool firstChannelOnly = false;
};

/// One playing of a recording. Changes of level, its stop included, glide over a few milliseconds so as not to click.
class Voice {
public:
    /// The frames per second that voices are mixed at.
    static constexpr int OutputRate = 44100;

    Voice(Samples samples, VoiceSettings initialSettings);

    VoiceSettings settings;

    /// Adds its next frames to interleaved stereo.
    void MixInto(std::span<float> stereo);
    /// Moves on by that many output frames, unheard.
    void Skip(double frames);
    void Stop() { stopped_ = true; }

    bool IsPlaying() const { return !stopped_ && !IsPastEnd(); }
    /// Nothing more will be heard of it.
    bool IsFinished() const;
    /// Seconds into the recording.
    float Time() const { return static_cast<float>(position_ / samples_.rate); }

private:
    struct Gains {
        float left = 0;
        float right = 0;

        bool operator==(const Gains&) const = default;
    };

    Gains TargetGains() const;
    double Speed() const;
    bool IsPastEnd() const { return position_ >= static_cast<double>(samples_.Frames()); }

    Samples samples_;
    double position_ = 0;
    Gains gains_;
    bool stopped_ = false;
};

}  // namespace Vellamir::Engine
