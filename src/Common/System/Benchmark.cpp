#include "Common/System/Benchmark.h"

#include "Engine/Time/Clock.h"

namespace Vellamir::Common::Benchmark {

Engine::TimeSpan Test(const std::function<void()>& action, int iterations) {
    action();
    const Engine::SystemClock stopwatch;
    for (int run = 0; run < iterations; ++run) action();
    return Engine::TimeSpan::FromSeconds(stopwatch.Elapsed().count());
}

}  // namespace Vellamir::Common::Benchmark
