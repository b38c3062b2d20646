#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/NotificationTools/INotification.h"
#include "Common/NotificationTools/Notif.h"

namespace Vellamir::Common::Notifications {

enum class NotificationStatus { None = 0, Scheduled = 1, Delivered = 2 };

/// Sends local notifications, and knows those it sent by their GUIDs. Deleting an unknown one logs an error.
class INotificationSystem {
public:
    virtual ~INotificationSystem() = default;

    /// Not scheduled yet.
    virtual std::shared_ptr<INotification> CreateNotification(const Notif& notif) = 0;

    virtual void DeleteScheduledNotification(const std::string& guid) = 0;
    virtual void DeleteDeliveredNotification(const std::string& guid) = 0;
    /// Does both, and forgets it.
    virtual void DeleteNotification(const std::string& guid) = 0;
    virtual void DeleteAllScheduledNotifications() = 0;
    virtual void DeleteAllDeliveredNotifications() = 0;
    virtual void DeleteAllNotifications() = 0;

    /// These two never throw.
    virtual NotificationStatus GetNotificationStatus(const INotification& notification) const = 0;
    virtual NotificationStatus GetNotificationStatus(const std::string& guid) const = 0;
    /// Null when it is unknown.
    virtual std::shared_ptr<INotification> TryGetNotification(const std::string& guid) const = 0;
    virtual std::vector<std::shared_ptr<INotification>> GetAllDeliveredNotifications() const = 0;
    virtual std::vector<std::shared_ptr<INotification>> GetAllScheduledNotifications() const = 0;
    /// The data of the notification that opened the application, if one did.
    virtual std::optional<std::string> GetLastData() const = 0;
};

}  // namespace Vellamir::Common::Notifications
