#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Math/Math.h"
#include "Support/EngineTest.h"

namespace Vellamir::Testing {

/// Stands in for the sound device.
class AudioTest : public EngineTest {
protected:
    /// A clip that holds one level throughout, so that any output sample tells the gain it went through.
    static std::shared_ptr<Engine::AudioClip> Steady(float level, float seconds, std::string name = "steady");

    /// Runs for that long, and gives the mixer's output: x is left, y right.
    std::vector<Engine::Vector2> Listen(double seconds);
    /// The output once any glide is over, one frame from now.
    Engine::Vector2 Level() { return Listen(FrameTime.count()).back(); }
    /// How long the output is not silent during the next `seconds`.
    double TimeHeard(double seconds);
};

}  // namespace Vellamir::Testing
