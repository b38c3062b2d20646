#pragma once

#include <optional>
#include <string>

#include "Engine/Time/DateTime.h"

namespace Vellamir::Common {

enum class FireTimeType {
    /// Today or tomorrow at that hour, whichever is nearer; so it may be past.
    HourOfDay = 0,
    HoursAfterAppClose = 1,
    /// At `DynamicFireTime`.
    Dynamic = 2,
};

/// The definition of a local notification.
struct Notif {
    Notif() = default;
    Notif(std::string notifTitle, std::string notifBody, FireTimeType type, int hour, int repeatHours);

    std::string title;
    std::string body;
    /// Handed back when the notification opens the application.
    std::optional<std::string> data;
    int fireTimeInHour = 0;
    FireTimeType fireTimeType = FireTimeType::HourOfDay;
    std::optional<Engine::DateTime> DynamicFireTime;
    /// 0 or less: it does not repeat.
    int repeatIntervalInHoursUntilAppOpen = 0;

    /// In local time, reckoned from now. Throws for a dynamic one without its time.
    Engine::DateTime FireDateTime() const;
    std::optional<Engine::TimeSpan> RepeatInterval() const;
};

}  // namespace Vellamir::Common
