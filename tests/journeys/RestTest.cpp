/*
 * Takes the game to each stop of the tour and waits there for 45 idle frames in a row with equal
 * draw lists.
 */
#include "Driver/Tour.h"
#include "Engine/Graphics/DrawList.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using RestTest = JourneyTest;

TEST_F(RestTest, EveryScreenStopsMovingAndLetsTheLoopSleep) {
    constexpr int FramesOfRest = 45;  // A countdown changes once a second.
    for (const TourStop& stop : Tour()) {
        SCOPED_TRACE(stop.name);
        stop.reach(*this);

        Engine::DrawList shown;
        Engine::DrawList next;
        int stillFrames = 0;
        EXPECT_NO_THROW(WaitUntil([&] {
            if (driver.IsIdle()) next.Capture();
            // A busy or changed frame puts the count back to zero.
            stillFrames = driver.IsIdle() && next == shown ? stillFrames + 1 : 0;
            std::swap(next, shown);
            return stillFrames == FramesOfRest;
        }));
    }
}

}  // namespace
}  // namespace Vellamir::Testing
