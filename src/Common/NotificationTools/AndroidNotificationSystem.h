#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/NotificationTools/AndroidNotificationWrapper.h"
#include "Common/NotificationTools/INotificationSystem.h"
#include "Common/Services/InitializableAsset.h"

namespace Vellamir::Common::Notifications::Android {

/// The settings of the application's one channel.
struct AndroidNotificationChannel2 {
    /// {0} is the product's name.
    std::string descriptionTemplate = "All notifications about {0}";
    Engine::NotificationImportance importance = Engine::NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    Engine::LockScreenVisibility lockScreenVisibility = Engine::LockScreenVisibility::Private;
    std::vector<std::int64_t> vibrationPattern;

    /// The application's identifier.
    static std::string ID();
    Engine::NotificationChannel ToChannel() const;
};

/// The notification system over the platform's service. What it has sent is kept in the save store; its initialisation
/// takes back those that the platform still knows.
class AndroidNotificationSystem final : public InitializableAsset, public INotificationSystem {
public:
    static constexpr auto INSTANCE_PATH = "Settings/Notifications/AndroidNotificationSystem";

    /// Never null.
    static std::shared_ptr<AndroidNotificationSystem> Instance();

    /// The asset's own identifier, and its save key.
    std::string guid;
    AndroidNotificationChannel2 defaultAndroidNotificationChannel;
    /// Every new notification is presented like this one.
    AndroidNotificationWrapper defaultNotification;

    /// An `AndroidNotificationWrapper`.
    std::shared_ptr<INotification> CreateNotification(const Notif& notif) override;

    void DeleteScheduledNotification(const std::string& notificationGuid) override;
    void DeleteDeliveredNotification(const std::string& notificationGuid) override;
    void DeleteNotification(const std::string& notificationGuid) override;
    void DeleteAllScheduledNotifications() override;
    void DeleteAllDeliveredNotifications() override;
    void DeleteAllNotifications() override;

    NotificationStatus GetNotificationStatus(const INotification& notification) const override;
    NotificationStatus GetNotificationStatus(const std::string& notificationGuid) const override;
    std::shared_ptr<INotification> TryGetNotification(const std::string& notificationGuid) const override;
    std::vector<std::shared_ptr<INotification>> GetAllDeliveredNotifications() const override;
    std::vector<std::shared_ptr<INotification>> GetAllScheduledNotifications() const override;
    std::optional<std::string> GetLastData() const override;

private:
    Engine::Task<> InternalInitialize() override;

    void Send(AndroidNotificationWrapper& notification);
    void Keep(std::shared_ptr<AndroidNotificationWrapper> notification);
    std::shared_ptr<INotification> FindOrLog(const std::string& notificationGuid, std::string_view caller) const;
    std::vector<std::shared_ptr<INotification>> AllWith(NotificationStatus status) const;
    void SaveNotifications() const;

    std::vector<std::shared_ptr<AndroidNotificationWrapper>> allNotifications_;
};

/// The values of the asset that ships.
void ConfigureAndroidNotificationSystem(AndroidNotificationSystem& system);

}  // namespace Vellamir::Common::Notifications::Android
