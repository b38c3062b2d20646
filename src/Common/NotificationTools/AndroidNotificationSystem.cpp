/*
 * Sends local notifications through the platform's service and keeps a list of those sent,
 * mirrored in the save store under guid. CreateNotification builds an unsent wrapper and listens
 * to it; scheduling the wrapper leads to Send, which gives it an id and a GUID and passes it to
 * Keep. From then on the wrapper's own events drive updates and cancellation. Initialisation has
 * to come before the first send, because it refills the list from the store, while a save rewrites
 * the whole array.
 */
#include "Common/NotificationTools/AndroidNotificationSystem.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::Common::Notifications::Android {
namespace {

Engine::Notifications& Platform() {
    return Engine::Service<Engine::Notifications>();
}

std::string LogLine(std::string_view caller, std::string_view message) {
    return fmt::format("[AndroidNotificationSystem]::[{}] {}", caller, message);
}

}  // namespace

// The product name in lower case: "Sample Game" gives "sample game", space included. The
// registered channel and CreateNotification both take the id from here, so they have to agree.
std::string AndroidNotificationChannel2::ID() {
    return Engine::Unicode::ToLower(Engine::Application::Info().productName);
}

// An empty vibrationPattern is passed on as no pattern at all, not as a pattern without steps.
Engine::NotificationChannel AndroidNotificationChannel2::ToChannel() const {
    const std::string& product = Engine::Application::Info().productName;
    return {.id = ID(),
            .name = product,
            .description = Engine::Format(descriptionTemplate, product),
            .importance = importance,
            .canBypassDnd = canBypassDnd,
            .canShowBadge = canShowBadge,
            .enableLights = enableLights,
            .enableVibration = enableVibration,
            .lockScreenVisibility = lockScreenVisibility,
            .vibrationPattern = vibrationPattern.empty() ? std::nullopt : std::optional(vibrationPattern)};
}

std::shared_ptr<AndroidNotificationSystem> AndroidNotificationSystem::Instance() {
    if (auto system = Engine::Resources::Load<AndroidNotificationSystem>(INSTANCE_PATH)) return system;
    throw Engine::Error(fmt::format("Instance of AndroidNotificationSystem not found at path {}", INSTANCE_PATH));
}

Engine::Task<> AndroidNotificationSystem::InternalInitialize() {
    // The channel is registered before the restored notifications get their handlers, since
    // updates name it.
    Platform().RegisterChannel(defaultAndroidNotificationChannel.ToChannel());
    // Starting from an empty list keeps a repeated initialisation from doubling the entries.
    allNotifications_.clear();
    if (auto saved = SaveManager::TryGetArray<AndroidNotificationWrapper>(guid)) {
        for (AndroidNotificationWrapper& notification : *saved) {
            // None covers both a notification the platform doesn't know and a query that failed.
            // Of three records that are Scheduled, None and Delivered, the first and third are
            // kept, in that order.
            if (GetNotificationStatus(notification) == NotificationStatus::None) continue;
            Keep(std::make_shared<AndroidNotificationWrapper>(std::move(notification)));
        }
    }
    // Writes the reduced list back, so dropped records are not read again in the next run.
    SaveNotifications();
    co_return;
}

std::shared_ptr<INotification> AndroidNotificationSystem::CreateNotification(const Notif& notif) {
    auto notification = std::make_shared<AndroidNotificationWrapper>(AndroidNotificationChannel2::ID(), notif.title,
                                                                     notif.body, 0, notif.data, notif.FireDateTime());
    // Nothing listens to OnUpdated yet, so these setters cause no platform call. The repeat
    // interval is set separately because CopyPresentation leaves it alone.
    notification->CopyPresentation(defaultNotification);
    notification->SetRepeatInterval(notif.RepeatInterval());
    // The handler captures a plain reference: a shared pointer stored in the notification's own
    // event would keep it alive for good. The list does not hold the notification yet, so the
    // caller has to keep the returned pointer until it is scheduled.
    notification->OnScheduled.Subscribe(this, [this, &unsent = *notification] { Send(unsent); });
    return notification;
}

void AndroidNotificationSystem::Send(AndroidNotificationWrapper& notification) {
    // Unsubscribing first means that a later OnScheduled cannot send the same notification twice.
    notification.OnScheduled.Unsubscribe(this);
    // The id and the GUID are set before Keep and the save, because the handlers find the
    // notification by them and the saved record has to contain them.
    notification.SetID(Platform().Send(notification.ToRecord(), notification.ChannelID()));
    notification.SetGUID(Engine::NewGuid());
    // shared_from_this needs an object already owned by a shared pointer, which CreateNotification
    // provides through make_shared.
    Keep(std::static_pointer_cast<AndroidNotificationWrapper>(notification.shared_from_this()));
    SaveNotifications();
}

// Both fresh and restored notifications pass through here, so a change to one from an earlier run
// reaches the platform in the same way.
void AndroidNotificationSystem::Keep(std::shared_ptr<AndroidNotificationWrapper> notification) {
    // The reference is to the wrapper itself, not to its slot in the vector, so the handlers below
    // stay valid when the vector grows and moves its pointers.
    AndroidNotificationWrapper& kept = *allNotifications_.emplace_back(std::move(notification));
    kept.OnUpdated.Subscribe(this,
                             [&kept] { Platform().UpdateScheduled(kept.ID(), kept.ToRecord(), kept.ChannelID()); });
    kept.OnCanceled.Subscribe(this, [this, &kept] {
        DeleteNotification(kept.GUID().value_or(""));
        kept.OnUpdated.Unsubscribe(this);
        kept.OnCanceled.Unsubscribe(this);
    });
}

// Withdraws it from the platform only. The entry stays in the list and in the save until it is
// deleted as a whole, or until an initialisation finds its status to be None.
void AndroidNotificationSystem::DeleteScheduledNotification(const std::string& notificationGuid) {
    const auto notification = FindOrLog(notificationGuid, "DeleteScheduledNotification");
    if (notification) Platform().CancelScheduled(notification->ID());
}

void AndroidNotificationSystem::DeleteDeliveredNotification(const std::string& notificationGuid) {
    const auto notification = FindOrLog(notificationGuid, "DeleteDeliveredNotification");
    if (notification) Platform().CancelDisplayed(notification->ID());
}

void AndroidNotificationSystem::DeleteNotification(const std::string& notificationGuid) {
    const auto notification = FindOrLog(notificationGuid, "DeleteNotification");
    if (!notification) return;
    Platform().Cancel(notification->ID());
    // The local pointer keeps the notification alive beyond its removal. Elements are compared by
    // address, so another entry with equal content would stay.
    std::erase(allNotifications_, notification);
    SaveNotifications();
}

// The list is left as it is, unlike in DeleteAllNotifications; later status queries ask the
// platform afresh.
void AndroidNotificationSystem::DeleteAllScheduledNotifications() {
    Platform().CancelAllScheduled();
}

void AndroidNotificationSystem::DeleteAllDeliveredNotifications() {
    Platform().CancelAllDisplayed();
}

void AndroidNotificationSystem::DeleteAllNotifications() {
    Platform().CancelAll();
    allNotifications_.clear();
    SaveNotifications();
}

// An exception is logged and becomes None, so one failing query does not stop the loops in AllWith
// and InternalInitialize.
NotificationStatus AndroidNotificationSystem::GetNotificationStatus(const INotification& notification) const {
    try {
        switch (Platform().Status(notification.ID())) {
            case Engine::DeliveryStatus::Scheduled: return NotificationStatus::Scheduled;
            case Engine::DeliveryStatus::Delivered: return NotificationStatus::Delivered;
            case Engine::DeliveryStatus::Unknown: break;
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    return NotificationStatus::None;
}

// Looks up without FindOrLog, so asking about an unknown GUID logs nothing.
NotificationStatus AndroidNotificationSystem::GetNotificationStatus(const std::string& notificationGuid) const {
    const auto notification = TryGetNotification(notificationGuid);
    return notification ? GetNotificationStatus(*notification) : NotificationStatus::None;
}

std::shared_ptr<INotification> AndroidNotificationSystem::TryGetNotification(
    const std::string& notificationGuid) const {
    // Searches from the newest entry backwards. An entry without a GUID matches no text, not even
    // an empty one, since an empty optional never equals a value.
    const auto found = std::find_if(allNotifications_.rbegin(), allNotifications_.rend(),
                                    [&](const auto& kept) { return kept->GUID() == notificationGuid; });
    return found != allNotifications_.rend() ? *found : nullptr;
}

std::shared_ptr<INotification> AndroidNotificationSystem::FindOrLog(const std::string& notificationGuid,
                                                                    std::string_view caller) const {
    auto notification = TryGetNotification(notificationGuid);
    if (!notification) Log::Error(LogLine(caller, "Notification with guid " + notificationGuid + " not found."));
    return notification;
}

std::vector<std::shared_ptr<INotification>> AndroidNotificationSystem::GetAllDeliveredNotifications() const {
    return AllWith(NotificationStatus::Delivered);
}

std::vector<std::shared_ptr<INotification>> AndroidNotificationSystem::GetAllScheduledNotifications() const {
    return AllWith(NotificationStatus::Scheduled);
}

// Makes one platform query for each kept entry and returns the matches oldest first. They are
// shared with the list, not copied, so changing one changes the kept notification.
std::vector<std::shared_ptr<INotification>> AndroidNotificationSystem::AllWith(NotificationStatus status) const {
    std::vector<std::shared_ptr<INotification>> matching;
    for (const auto& notification : allNotifications_) {
        if (GetNotificationStatus(*notification) == status) matching.push_back(notification);
    }
    return matching;
}

std::optional<std::string> AndroidNotificationSystem::GetLastData() const {
    return Platform().LastIntentData();
}

// Replaces the stored array with the present list, so it has to follow each addition or removal.
// The texts go only to the log. SaveManager::Save is not called here.
void AndroidNotificationSystem::SaveNotifications() const {
    std::vector<Engine::Json> records;
    std::vector<std::string> texts;
    for (const auto& notification : allNotifications_) {
        records.emplace_back(*notification);
        texts.push_back(notification->ToString());
    }
    SaveManager::SetArray(guid, std::move(records));
    Log::Info(LogLine("SaveNotifications", fmt::format("SaveNotifications: {}", fmt::join(texts, ", \n"))));
}

void ConfigureAndroidNotificationSystem(AndroidNotificationSystem& system) {
    // Earlier runs stored their list under this key; with another value, that list would no longer
    // be found.
    system.guid = "6f1d0c52-93b7-4e0a-8c41-2a7be5d9f318";
    system.defaultAndroidNotificationChannel.canShowBadge = true;
    system.defaultAndroidNotificationChannel.lockScreenVisibility = Engine::LockScreenVisibility::Public;
    // CreateNotification copies this into new notifications; those restored from the save keep
    // their own value.
    system.defaultNotification.SetShouldAutoCancel(true);
}

}  // namespace Vellamir::Common::Notifications::Android
