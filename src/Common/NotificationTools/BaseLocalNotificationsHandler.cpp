/*
 * Replaces the player's reminders each time the application is paused or quits, and withdraws them
 * at start. The GUIDs of the last batch are kept in the save store, which links one run to the
 * next: clearing reads them, scheduling writes them. Both wait for, or require, a ready
 * notification system.
 */
#include "Common/NotificationTools/BaseLocalNotificationsHandler.h"

#include "Common/NotificationTools/NotificationsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Vellamir::Common {

namespace NotificationsManager = Notifications::NotificationsManager;
using Guids = std::vector<std::string>;

Engine::Task<std::vector<Notif>> LocalNotificationsHandler::GetNotificationsAsync() {
    co_return {};
}

void LocalNotificationsHandler::OnStarted() {
    // The object has to survive scene changes to go on receiving pause and quit calls.
    Owner().KeepAcrossScenes();
    ClearWhenReady();
}

void LocalNotificationsHandler::OnAppPause(bool paused) {
    // Coming back from a pause changes nothing here.
    if (paused) ScheduleNotifications();
}

// Checks once per frame, because the system can only find GUIDs from earlier runs after it has
// read its own save.
Engine::Routine LocalNotificationsHandler::ClearWhenReady() {
    while (!NotificationsManager::IsReady()) co_await Engine::NextFrame();
    ClearScheduledNotifications();
}

void LocalNotificationsHandler::ClearScheduledNotifications() {
    const Guids guids = SaveManager::TryGetArray<std::string>(SCHEDULED_NOTIFICATIONS_GUIDS_KEY).value_or(Guids());
    for (const std::string& guid : guids) {
        // One that was dismissed, or deleted with all the others at start-up, is no fault.
        if (NotificationsManager::NotificationSystem()->TryGetNotification(guid)) {
            NotificationsManager::DeleteNotification(guid);
        }
    }
    // Emptying the list prevents a later call from going through the same GUIDs again.
    SaveManager::SetArray(SCHEDULED_NOTIFICATIONS_GUIDS_KEY, Guids());
    SaveManager::Save();
}

Engine::Task<> LocalNotificationsHandler::ScheduleNotifications() {
    if (!NotificationsManager::NotificationSystem()) {
        Log::Warning(
            "Cannot Schedule Notification without NotificationSystem. Action: Initialize NotificationSystem early");
        co_return;
    }
    // The system has yet to read what it sent in earlier runs, and would write over that.
    if (!NotificationsManager::IsReady()) co_return;

    try {
        // Clearing first means that pausing twice leaves one batch, not two.
        ClearScheduledNotifications();
        std::vector<Notif> notifs = GetNotifications();
        const std::vector<Notif> more = co_await GetNotificationsAsync();
        notifs.insert(notifs.end(), more.begin(), more.end());
        // The old batch is already withdrawn and its empty list saved, so nothing is left to
        // store.
        if (notifs.empty()) co_return;

        Guids guids;
        for (const Notif& notif : notifs) {
            const auto notification = NotificationsManager::CreateNotification(notif);
            notification->Schedule();
            // The GUID exists only once Schedule has run; before that, value() would throw.
            guids.push_back(notification->GUID().value());
        }
        SaveManager::SetArray(SCHEDULED_NOTIFICATIONS_GUIDS_KEY, std::move(guids));
        SaveManager::Save();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace Vellamir::Common
