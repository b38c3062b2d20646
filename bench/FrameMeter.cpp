/*
 * Measures the processor time that a driver's frames take without filling any pixels. The driver's
 * events bracket each frame: the first notes the time, the second captures the draw list, batches
 * it if it differs from the last one shown, and stores a `FrameCost` until `Take` hands the costs
 * over.
 */
#include "FrameMeter.h"

#include <ctime>
#include <utility>

#include "Engine/Core/PerRun.h"
#include "Platform/Drawing/Pictures.h"

namespace Vellamir::Bench {
namespace {

class DiscardingBackend final : public Platform::Backend {
    struct NoTexture final : Texture {
        void Write(Engine::Vector2Int /*at*/, const Platform::Bitmap& /*bitmap*/) override {}
    };

    std::unique_ptr<Texture> NewTexture(Engine::Vector2Int /*size*/) override { return std::make_unique<NoTexture>(); }
    void Begin(Engine::Vector2Int /*size*/, const Platform::Region& /*changed*/) override {}
    void Draw(Texture& /*texture*/, std::span<const Vertex> /*vertices*/, std::span<const int> /*indices*/) override {}
    void Present() override {}
};

}  // namespace

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// `batcher_` keeps to the backend made here, so `backend_` has to stay declared before it.
FrameMeter::FrameMeter(Driving::Driver& driver)
    : driver_(driver),
      backend_(std::make_unique<DiscardingBackend>()),
      batcher_(*backend_, Platform::LargePictures::InBackground) {
    driver.FrameBegins.Subscribe(this, [this] { frameBegan_ = ThreadMilliseconds(); });
    driver.FrameEnded.Subscribe(this, &FrameMeter::EndFrame);
}

std::vector<FrameCost> FrameMeter::Take() {
    return std::exchange(frames_, {});
}

void FrameMeter::EndFrame() {
    FrameCost cost{.awake = !driver_.IsIdle()};
    batcher_.CollectPictures();
    next_.Capture();
    if (next_ != shown_) {
        // Swapping makes the new list the one to compare with next, and leaves the old one to be
        // captured over.
        std::swap(next_, shown_);
        const auto& pictures = Engine::PerRun<Platform::Pictures>();
        const int rasterised = pictures.RasterisedCount();
        const double batchingBegan = ThreadMilliseconds();
        batcher_.Draw(shown_);
        // If anything was rasterised, the whole batching counts as rasterising: of 9 ms with 6 in
        // such a draw, `work` gets 3.
        if (pictures.RasterisedCount() > rasterised) cost.rasterising = ThreadMilliseconds() - batchingBegan;
        cost.drawCalls = batcher_.DrawCalls();
    }
    cost.work = ThreadMilliseconds() - frameBegan_ - cost.rasterising;
    frames_.push_back(cost);
}

}  // namespace Vellamir::Bench
