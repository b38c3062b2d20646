#pragma once

#include <optional>
#include <string>

#include "Common/ChallengesChain/ChainStates.h"
#include "Common/NotificationTools/Notif.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::WordSearch {

/// Leaves one daily reminder behind whenever the player goes. When it starts, it deletes every notification of earlier
/// runs.
class DailyChallengeNotificationsHandler final : public Engine::Component {
public:
    Common::Notif newChallengeNotif = Reminder("A new challenge is available!");
    Common::Notif continueChallengeNotif = Reminder("Please don't leave us hanging...");
    Common::Notif newChainNotif = Reminder("A new wheel is available! Come check it out!");

    static DailyChallengeNotificationsHandler& CreateInstance();

    /// Replaces the reminder. A failure is logged, and ends the reminders for this run.
    void ScheduleNotifications();

private:
    static Common::Notif Reminder(std::string body);

    void OnStarted() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { ScheduleNotifications(); }

    Engine::Routine ClearWhenReady();
    Common::Notif* NotifFor(Common::ChainState state);
    void ReplaceReminder(const Common::Notif& notif);

    std::optional<std::string> reminderGuid_;
};

void DailyChallengeNotificationsHandlerTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
