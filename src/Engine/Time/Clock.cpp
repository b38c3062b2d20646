#include "Engine/Time/Clock.h"

#include <ctime>

namespace Vellamir::Engine {
namespace {

// Unlike steady_clock this one runs during a suspend, so that a wait for tomorrow ends tomorrow.
Seconds SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

SystemClock::SystemClock() : start_(SinceBoot()) {}

Seconds SystemClock::Elapsed() const {
    return SinceBoot() - start_;
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

UtcTime VirtualClock::UtcNow() const {
    return start_ + std::chrono::round<UtcTime::duration>(elapsed_);
}

}  // namespace Vellamir::Engine
