/*
 * Feeds the mixer known input and collects what it renders. Steady makes a mono clip of one
 * repeated value; Listen steps the engine and renders one frame's worth of audio after each step,
 * and TimeHeard counts the non-silent pairs in that.
 */
#include "Support/AudioTest.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioPlayback.h"

namespace Vellamir::Testing {

using namespace Engine;

std::shared_ptr<AudioClip> AudioTest::Steady(float level, float seconds, std::string name) {
    // A level of 0.5 is stored as 16384. Keep the level below 1, since 32768 does not fit in 16
    // bits.
    constexpr int Rate = 8000;
    std::vector values(std::lround(seconds * Rate), static_cast<std::int16_t>(level * 32768));
    return AudioClip::FromSamples(std::move(name), Samples::Of(std::move(values), 1, Rate));
}

std::vector<Vector2> AudioTest::Listen(double seconds) {
    AudioPlayback& playback = *AudioPlayback::Shared();
    playback.SetHasOutput(true);
    std::vector<Vector2> heard;
    // Two floats for each output frame, left and right interleaved.
    std::vector<float> buffer(2 * std::lround(FrameTime.count() * Voice::OutputRate));
    for (long frame = std::lround(seconds / FrameTime.count()); frame > 0; --frame) {
        Step();
        playback.Render(buffer);
        for (std::size_t at = 0; at < buffer.size(); at += 2) heard.emplace_back(buffer[at], buffer[at + 1]);
    }
    playback.SetHasOutput(false);
    return heard;
}

double AudioTest::TimeHeard(double seconds) {
    const auto frames = std::ranges::count_if(Listen(seconds), [](Vector2 frame) { return frame != Vector2(0); });
    return static_cast<double>(frames) / Voice::OutputRate;
}

}  // namespace Vellamir::Testing
