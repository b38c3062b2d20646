#pragma once

#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Common {

enum class Availability { Unavailable = 0, Available = 1 };

class IAvailabilityProvider {
public:
    virtual ~IAvailabilityProvider() = default;

    virtual Common::Availability Availability() const = 0;
};

/// Available from a moment on, by the device's local time and never by `DateTimeNowProvider`.
class IAvailableDateTimeProvider : public IAvailabilityProvider {
public:
    virtual Engine::DateTime AvailableDateTime() const = 0;
    /// Never negative.
    virtual Engine::TimeSpan PendingTimeBeforeBeingAvailable() const;
    Common::Availability Availability() const override;
};

/// Derives that moment from the one at which the wait began.
class IAvailabilityFromDateTimeProvider : public IAvailableDateTimeProvider {
public:
    virtual Engine::DateTime FromDateTime() const = 0;
    virtual void SetFromDateTime(Engine::DateTime from) = 0;
};

}  // namespace Vellamir::Common
