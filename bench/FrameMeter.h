#pragma once

#include <memory>
#include <vector>

#include "Driver/Driver.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Graphics/DrawList.h"
#include "Platform/Drawing/Batcher.h"

namespace Vellamir::Bench {

/// The processor time of the calling thread.
double ThreadMilliseconds();

/// In milliseconds of the main thread's processor time, which a busy machine disturbs least.
struct FrameCost {
    /// Update, layout, the draw list and its batching.
    double work = 0;
    /// Making the glyphs, emoji and SVGs that the frame shows for the first time.
    double rasterising = 0;
    /// 0 when the frame looks like the one before, and so is not drawn.
    int drawCalls = 0;
    bool awake = false;
};

/// Does for each of a driver's frames what a window does, short of filling the triangles, and records the cost.
class FrameMeter final : public Engine::Lifetime {
public:
    explicit FrameMeter(Driving::Driver& driver);

    /// The frames since the last call.
    std::vector<FrameCost> Take();

private:
    void EndFrame();

    Driving::Driver& driver_;
    std::unique_ptr<Platform::Backend> backend_;
    Platform::Batcher batcher_;
    Engine::DrawList shown_;
    Engine::DrawList next_;
    double frameBegan_ = 0;
    std::vector<FrameCost> frames_;
};

}  // namespace Vellamir::Bench
