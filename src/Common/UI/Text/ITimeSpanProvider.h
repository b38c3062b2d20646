#pragma once

#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Common {

/// A duration that changes, such as the time left of a countdown.
class ITimeSpanProvider {
public:
    virtual ~ITimeSpanProvider() = default;

    virtual Engine::TimeSpan TimeSpan() const = 0;
};

}  // namespace Vellamir::Common
