#pragma once

#include "Common/ChallengesChain/ASavedAvailabilityProvider.h"

namespace Vellamir::Common {

/// Available on the next given day of the week, at the from moment's time of day.
class NearestDayFromDateTimeAvailabilityProvider final : public ASavedAvailabilityProvider {
public:
    /// Both are read on activation.
    Engine::DayOfWeek availabilityDay = Engine::DayOfWeek::Monday;
    bool allowSameDay = true;

    Engine::DayOfWeek AvailabilityDay() const { return availabilityDay_; }
    void SetAvailabilityDay(Engine::DayOfWeek day) { availabilityDay_ = day; }
    bool AllowSameDay() const { return allowSameDay_; }
    void SetAllowSameDay(bool allow) { allowSameDay_ = allow; }

    /// Throws `OutOfRangeError` when the day is no day of the week.
    Engine::DateTime AvailableDateTime() const override;

private:
    void OnActivated() override;

    Engine::DayOfWeek availabilityDay_ = Engine::DayOfWeek::Monday;
    bool allowSameDay_ = true;
};

}  // namespace Vellamir::Common
