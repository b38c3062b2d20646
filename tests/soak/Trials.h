#pragma once

#include <functional>
#include <string>
#include <vector>

#include "soak/Session.h"

namespace Vellamir::Soak {

/// One fresh installation, and what is done with it.
struct Trial {
    std::string name;
    /// The arguments of tessaly-soak that run it again.
    std::string replay;
    Driving::DriverOptions options;
    /// Warnings stand for situations that the game repairs by itself (a board short of blocks, say); errors are faults.
    Engine::LogLevel worstAllowed = Engine::LogLevel::Warning;
    std::function<void(Session&)> play;
};

/// Runs each in a process of its own, `jobs` at a time, so that a crash or a leak is reported like any other failure:
/// with the trial's name and every command it gave. Returns how many failed.
int RunTrials(const std::vector<Trial>& trials, int jobs);

}  // namespace Vellamir::Soak
