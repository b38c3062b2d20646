#pragma once

#include <chrono>

namespace Vellamir::Engine {

using Seconds = std::chrono::duration<double>;
/// A moment of the calendar in UTC. Microseconds cover the years 1 to 9999.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The one source of frame time, delays and the calendar; reach it with `Service<Clock>()`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the clock was made, the machine's sleep included. It never goes back.
    virtual Seconds Elapsed() const = 0;
    virtual UtcTime UtcNow() const = 0;
    /// True when time only passes on request. Workers then run inline, so that a run can be replayed.
    virtual bool IsVirtual() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    Seconds Elapsed() const override;
    UtcTime UtcNow() const override;
    bool IsVirtual() const override { return false; }

private:
    Seconds start_;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(UtcTime now) : start_(now) {}

    Seconds Elapsed() const override { return elapsed_; }
    UtcTime UtcNow() const override;
    bool IsVirtual() const override { return true; }

    void Advance(Seconds time) { elapsed_ += time; }
    /// Sets the calendar alone, as a user does; delays are not affected.
    void SetUtcNow(UtcTime now) { start_ += now - UtcNow(); }

private:
    UtcTime start_;
    Seconds elapsed_{};
};

}  // namespace Vellamir::Engine
