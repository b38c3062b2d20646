/*
 * Walks forward from the from moment a day at a time until the weekday matches, using the working
 * copies of the settings.
 */
#include "Common/ChallengesChain/NearestDayFromDateTimeAvailabilityProvider.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

using namespace Engine;

DateTime NearestDayFromDateTimeAvailabilityProvider::AvailableDateTime() const {
    // Checked before the loop, which would find no match for a value outside the week.
    if (!IsEnumerator(availabilityDay_)) {
        throw OutOfRangeError(EnumName(availabilityDay_) +
                              " is not a day of the week. Action: set availabilityDay between 0 and 6");
    }
    // From a Wednesday with Wednesday wanted, this gives that same day, or seven days later when
    // the same day is not allowed.
    DateTime day = FromDateTime().AddDays(allowSameDay_ ? 0 : 1);
    while (day.DayOfWeek() != availabilityDay_) day = day.AddDays(1);
    return day;
}

void NearestDayFromDateTimeAvailabilityProvider::OnActivated() {
    availabilityDay_ = availabilityDay;
    allowSameDay_ = allowSameDay;
}

}  // namespace Vellamir::Common
