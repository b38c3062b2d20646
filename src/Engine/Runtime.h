#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Device/Application.h"
#include "Engine/Time/Clock.h"

namespace Vellamir::Engine {

/// One run of the engine. Only one exists at a time; when it goes, all `PerRun` state goes with it, and pending tasks
/// are dropped without being resumed.
class Runtime {
public:
    Runtime(ApplicationInfo info, std::shared_ptr<Clock> clock, std::uint64_t seed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame, at the clock's present reading. Does nothing while paused.
    void Step();
    /// How long the loop may sleep before the next frame if no input comes; zero while anything moves.
    Seconds IdleTime() const;

    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the components and assets that the application ends. Leaving it out is what a killed process does.
    void NotifyQuit();

private:
    std::shared_ptr<Clock> clock_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitNotified_ = false;
};

}  // namespace Vellamir::Engine
