#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Time/Clock.h"

namespace Vellamir::Engine {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
enum class GroupAlertBehaviour { All = 0, Summary = 1, Children = 2 };
enum class NotificationStyle { None = 0, BigText = 2 };
enum class DeliveryStatus { Unknown, Scheduled, Delivered };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
    std::optional<std::vector<std::int64_t>> vibrationPattern;
};

struct NotificationRecord {
    std::string title;
    std::string text;
    /// Handed back by `Notifications::LastIntentData`.
    std::optional<std::string> intentData;
    /// One that is past is due at once.
    UtcTime fireTime{};
    /// It comes again at this interval until it is cancelled.
    std::optional<Seconds> repeatInterval;

    // Hints on presentation, which a platform follows as far as it can.
    int number = 0;
    GroupAlertBehaviour groupAlertBehaviour = GroupAlertBehaviour::All;
    bool groupSummary = false;
    std::optional<std::string> group;
    bool usesStopwatch = false;
    bool shouldAutoCancel = false;
    std::optional<Color> color;
    NotificationStyle style = NotificationStyle::None;
    std::optional<std::string> largeIcon;
    std::optional<std::string> smallIcon;
    std::optional<std::string> sortKey;
};

/// The platform's local notifications, which outlast a run; reach them with `Service<Notifications>()`. An id that it
/// does not know is ignored.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Schedules it, and gives an id that was never given before.
    virtual int Send(const NotificationRecord& record, const std::string& channelId) = 0;
    /// Replaces one that is still scheduled.
    virtual void UpdateScheduled(int id, const NotificationRecord& record, const std::string& channelId) = 0;

    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    void Cancel(int id) {
        CancelScheduled(id);
        CancelDisplayed(id);
    }
    void CancelAll() {
        CancelAllScheduled();
        CancelAllDisplayed();
    }

    /// A repeating one that is on display counts as delivered.
    virtual DeliveryStatus Status(int id) const = 0;
    /// The data of the notification that opened the application, if one did.
    virtual std::optional<std::string> LastIntentData() const = 0;
};

}  // namespace Vellamir::Engine
