/*
 * Keeps one notification system per run and passes each request on to it. SetNotificationSystem
 * has to come first, because the forwarding functions reach the system through System(), which
 * throws while the slot is empty. IsReady and NotificationSystem can be called before that.
 */
#include "Common/NotificationTools/NotificationsManager.h"

#include "Common/Services/IInitializable.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common::Notifications::NotificationsManager {
namespace {

struct State {
    std::shared_ptr<INotificationSystem> system;
};

// The single gate for the forwarding functions below. It checks only that a system is set, not
// that it is ready, so callers who need a finished initialisation must ask IsReady() themselves.
INotificationSystem& System() {
    if (NotificationSystem()) return *NotificationSystem();
    throw Engine::InvalidOperationError("Method cannot be invoked until NotificationSystem is null");
}

}  // namespace

const std::shared_ptr<INotificationSystem>& NotificationSystem() {
    // This is a reference to the slot itself, so one that a caller keeps will show a system set
    // later. Copy the pointer to hold on to the current one.
    return Engine::PerRun<State>().system;
}

void SetNotificationSystem(std::shared_ptr<INotificationSystem> system) {
    // With null refused here, a slot that has been filled cannot become empty again through this
    // function.
    if (!system) throw Engine::ArgumentNullError("NotificationSystem cannot be null");
    Engine::PerRun<State>().system = std::move(system);
}

bool IsReady() {
    // The cast gives null both for an empty slot and for a system that is not an IInitializable.
    // The second branch then tells them apart: the first is not ready, the other is ready as soon
    // as it is set.
    const auto* service = dynamic_cast<const IInitializable*>(NotificationSystem().get());
    return service ? service->InitializationState() == InitializationState::Initialized
                   : NotificationSystem() != nullptr;
}

std::shared_ptr<INotification> CreateNotification(const Notif& notif) {
    return System().CreateNotification(notif);
}

void DeleteScheduledNotification(const std::string& guid) {
    System().DeleteScheduledNotification(guid);
}

void DeleteDeliveredNotification(const std::string& guid) {
    System().DeleteDeliveredNotification(guid);
}

void DeleteNotification(const std::string& guid) {
    System().DeleteNotification(guid);
}

void DeleteAllScheduledNotifications() {
    System().DeleteAllScheduledNotifications();
}

void DeleteAllDeliveredNotifications() {
    System().DeleteAllDeliveredNotifications();
}

void DeleteAllNotifications() {
    System().DeleteAllNotifications();
}

NotificationStatus GetNotificationStatus(const INotification& notification) {
    return System().GetNotificationStatus(notification);
}

NotificationStatus GetNotificationStatus(const std::string& guid) {
    return System().GetNotificationStatus(guid);
}

std::vector<std::shared_ptr<INotification>> GetAllDeliveredNotifications() {
    return System().GetAllDeliveredNotifications();
}

std::vector<std::shared_ptr<INotification>> GetAllScheduledNotifications() {
    return System().GetAllScheduledNotifications();
}

std::optional<std::string> GetLastData() {
    return System().GetLastData();
}

}  // namespace Vellamir::Common::Notifications::NotificationsManager
