/*
 * Turns the stored hour and repeat settings of a notification into a concrete local date and an
 * optional interval. Both are worked out on each call, so the result of FireDateTime can shift
 * with the clock.
 */
#include "Common/NotificationTools/Notif.h"

#include <cstdlib>

#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

using namespace Engine;

Notif::Notif(std::string notifTitle, std::string notifBody, FireTimeType type, int hour, int repeatHours)
    : title(std::move(notifTitle)),
      body(std::move(notifBody)),
      fireTimeInHour(hour),
      fireTimeType(type),
      repeatIntervalInHoursUntilAppOpen(repeatHours) {}

DateTime Notif::FireDateTime() const {
    const DateTime now = DateTimeNowProvider::GetNow();
    switch (fireTimeType) {
        case FireTimeType::HourOfDay: {
            // With hour 9 at 22:00, today's 09:00 is 13 hours off and tomorrow's is 11, so
            // tomorrow wins. At 20:00 it is 11 against 13, and the past one is returned. A tie
            // goes to today.
            const DateTime today = now.Date().AddHours(fireTimeInHour);
            const DateTime tomorrow = today.AddDays(1);
            return std::abs((today - now).Ticks()) <= std::abs((tomorrow - now).Ticks()) ? today : tomorrow;
        }
        case FireTimeType::HoursAfterAppClose: return now.AddHours(fireTimeInHour);
        case FireTimeType::Dynamic:
            if (DynamicFireTime) return *DynamicFireTime;
            throw InvalidOperationError(
                "fireTimeType is Dynamic but DynamicFireTime is null. Action: set DynamicFireTime before calling "
                "FireDateTime.");
    }
    // Reached only by a value outside the enumerators, since each case returns or throws.
    throw OutOfRangeError("Unknown fireTimeType " + std::to_string(static_cast<int>(fireTimeType)));
}

std::optional<TimeSpan> Notif::RepeatInterval() const {
    if (repeatIntervalInHoursUntilAppOpen <= 0) return std::nullopt;
    return TimeSpan::FromHours(repeatIntervalInHoursUntilAppOpen);
}

}  // namespace Vellamir::Common
