/*
 * Runs the engine on virtual time, with no waiting. RunFor, RunUntil and Restart all work on the
 * one clock, which Step advances by a sixtieth of a second before each engine frame.
 */
#include "Support/EngineTest.h"

#include <cmath>

#include "Platform/Desktop/DataFolders.h"
#include "Platform/Drawing/InstallArtwork.h"

namespace Vellamir::Testing {

using namespace std::chrono;

EngineTest::EngineTest()
    : info{.productName = "Tessaly",
           .version = TESSALY_VERSION,
           .dataFolder = Platform::GameDataFolder(),
           .persistentDataFolder = folder.Path(),
           .isBatchMode = true},
      clock(std::make_shared<Engine::VirtualClock>(sys_days(2024y / March / 5) + 8h)) {
    Restart();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock->Advance(FrameTime);
        runtime->Step();
    }
}

void EngineTest::RunFor(double seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameTime.count())));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    const Engine::Seconds deadline = clock->Elapsed() + Engine::Seconds(seconds);
    while (!done() && clock->Elapsed() < deadline) Step();
    // Asked once more, so that a condition met by the very last step still counts.
    return done();
}

void EngineTest::Restart() {
    // The old run hears of the quit before emplace destroys it. The constructor's call finds no
    // run yet.
    if (runtime) runtime->NotifyQuit();
    runtime.emplace(info, clock, 1);
    Platform::InstallArtwork(Platform::GameDataFolder());
}

}  // namespace Vellamir::Testing
