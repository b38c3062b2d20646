#pragma once

#include <functional>

#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Common::Benchmark {

/// Runs `action` once to warm up, then gives the real time that `iterations` more runs take.
Engine::TimeSpan Test(const std::function<void()>& action, int iterations);

}  // namespace Vellamir::Common::Benchmark
