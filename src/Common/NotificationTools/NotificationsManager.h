#pragma once

#include "Common/NotificationTools/INotificationSystem.h"

/// Forwards to the run's `INotificationSystem`, and throws `InvalidOperationError` while there is none.
namespace Vellamir::Common::Notifications::NotificationsManager {

/// Null until it is set.
const std::shared_ptr<INotificationSystem>& NotificationSystem();
/// Throws for null.
void SetNotificationSystem(std::shared_ptr<INotificationSystem> system);
/// There is a system, and it has finished any initialisation that it needs.
bool IsReady();

std::shared_ptr<INotification> CreateNotification(const Notif& notif);

void DeleteScheduledNotification(const std::string& guid);
void DeleteDeliveredNotification(const std::string& guid);
void DeleteNotification(const std::string& guid);
void DeleteAllScheduledNotifications();
void DeleteAllDeliveredNotifications();
void DeleteAllNotifications();

NotificationStatus GetNotificationStatus(const INotification& notification);
NotificationStatus GetNotificationStatus(const std::string& guid);
std::vector<std::shared_ptr<INotification>> GetAllDeliveredNotifications();
std::vector<std::shared_ptr<INotification>> GetAllScheduledNotifications();
std::optional<std::string> GetLastData();

}  // namespace Vellamir::Common::Notifications::NotificationsManager
