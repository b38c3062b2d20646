/*
 * Keeps one repeating reminder scheduled for the time when the next daily challenge can open. On
 * start it brings up the Android notification system and clears what is there. On pause and on
 * quit it picks a text from the chain's state, works out the fire time and replaces the reminder
 * that it set before. The id of that reminder lives only in memory, so reminders of earlier runs
 * are left to the clearing at start.
 */
#include "WordSearch/DailyChallenge/DailyChallengeNotificationsHandler.h"

#include <utility>

#include "Common/NotificationTools/AndroidNotificationSystem.h"
#include "Common/NotificationTools/NotificationsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/Services/ResourcesTools.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using Common::ChainState;
using Common::Notif;
namespace Android = Common::Notifications::Android;
namespace NotificationsManager = Common::Notifications::NotificationsManager;

namespace {

/// When the next challenge would open if one were won now.
DateTime NextOpening(Common::IAvailabilityFromDateTimeProvider& provider) {
    // The provider answers for its stored start date only, and the chain uses the same provider.
    // The current time is therefore swapped in for one question, and the old date is put back
    // before anyone else can read it.
    const DateTime from = provider.FromDateTime();
    provider.SetFromDateTime(Common::DateTimeNowProvider::GetNow());
    const DateTime opening = provider.AvailableDateTime();
    provider.SetFromDateTime(from);
    return opening;
}

}  // namespace

DailyChallengeNotificationsHandler& DailyChallengeNotificationsHandler::CreateInstance() {
    return Common::ResourcesTools::CreateInstanceFromTemplateOrThrow<DailyChallengeNotificationsHandler>();
}

// The fire time is left open here: `ScheduleNotifications` fills in `DynamicFireTime` each time,
// just before the reminder is created.
Notif DailyChallengeNotificationsHandler::Reminder(std::string body) {
    return {"Tessaly", std::move(body), Common::FireTimeType::Dynamic, 0, 0};
}

void DailyChallengeNotificationsHandler::OnStarted() {
    // The pause and quit callbacks must still arrive after a change of scene.
    Owner().KeepAcrossScenes();
    ClearWhenReady();
}

void DailyChallengeNotificationsHandler::OnAppPause(bool paused) {
    if (paused) ScheduleNotifications();
}

// Polls once a frame until the system is up. The manager receives it only then, and the deletion
// comes last because it goes through the manager.
Routine DailyChallengeNotificationsHandler::ClearWhenReady() {
    const auto system = Android::AndroidNotificationSystem::Instance();
    system->Initialize();
    while (!system->IsInitialized()) co_await NextFrame();
    NotificationsManager::SetNotificationSystem(system);
    NotificationsManager::DeleteAllNotifications();
}

void DailyChallengeNotificationsHandler::ScheduleNotifications() {
    // The app can be paused while `ClearWhenReady` is still waiting. That pause leaves no new
    // reminder behind.
    if (!NotificationsManager::IsReady()) {
        Common::Log::Warning(
            "Cannot Schedule Notification without NotificationSystem. Action: Initialize NotificationSystem early");
        return;
    }
    try {
        const Common::ChainStateManager& chain = DailyChallengeScreen::ChainStateManager();
        // Points at one of the public members, so the fire time below is written into that member
        // and overwritten by the next call.
        Notif* notif = NotifFor(chain.ChainState());
        if (!notif) return;
        notif->DynamicFireTime = NextOpening(chain.Provider());
        ReplaceReminder(*notif);
        // `NextOpening` has put the provider's date back by now, so the swapped one cannot end up
        // in the save.
        Common::SaveManager::Save();
    } catch (const std::exception& error) {
        Common::Log::Exception(error);
        Owner().Destroy();
    }
}

// A waiting challenge and an open one share a text, as do a started board and one to be retried.
// For a state without a text the result is null, and the caller then leaves the existing reminder
// as it is.
Notif* DailyChallengeNotificationsHandler::NotifFor(ChainState state) {
    switch (state) {
        case ChainState::PendingNewChallenge:
        case ChainState::NewChallenge: return &newChallengeNotif;
        case ChainState::ContinueChallenge:
        case ChainState::RetryChallenge: return &continueChallengeNotif;
        case ChainState::ChainCompletedPendingAction:
        case ChainState::ActionOnChainCompletedHasBeenPerformed: return &newChainNotif;
        default: return nullptr;
    }
}

void DailyChallengeNotificationsHandler::ReplaceReminder(const Notif& notif) {
    // There is no id before the first reminder of a run, and the system may no longer know the one
    // that is kept. Deletion needs both.
    if (reminderGuid_ && NotificationsManager::NotificationSystem()->TryGetNotification(*reminderGuid_)) {
        NotificationsManager::DeleteNotification(*reminderGuid_);
    }
    const auto reminder = NotificationsManager::CreateNotification(notif);
    // The interval belongs to the Android wrapper and has to be set before `Schedule`. Another
    // wrapper type would make the cast throw, which `ScheduleNotifications` catches. A first
    // reminder on Tuesday at 09:00 comes again on Wednesday at 09:00.
    dynamic_cast<Android::AndroidNotificationWrapper&>(*reminder).SetRepeatInterval(TimeSpan::FromDays(1));
    reminder->Schedule();
    reminderGuid_ = reminder->GUID();
}

void DailyChallengeNotificationsHandlerTemplate(SceneObject& root) {
    root.Add<DailyChallengeNotificationsHandler>();
}

}  // namespace Vellamir::WordSearch
