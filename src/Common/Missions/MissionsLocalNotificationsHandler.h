/*
 * Declares the handler that holds three reminders with their default texts and fire times, and
 * offers the one that suits the missions at the time of asking.
 */
#pragma once

#include <vector>

#include "Common/NotificationTools/BaseLocalNotificationsHandler.h"

namespace Vellamir::Common {

/// Leaves at most one reminder of the missions whenever the player leaves.
class MissionsLocalNotificationsHandler final
    : public BaseLocalNotificationsHandler<MissionsLocalNotificationsHandler> {
public:
    // The texts here are defaults that Localize overwrites where a translation exists; the fire
    // times stay as written.
    Notif allMissionsLeft{"📅 Daily missions are waiting for you!", "Take some time to finish them!",
                          FireTimeType::HourOfDay, 14, 24};
    Notif oneMissionsLeft{"Almost there 📋!", "Only one mission left to earn all your prizes.", FireTimeType::HourOfDay,
                          21, 0};
    Notif missionNotClaimed{"Oops 🤭!", "You forgot to claim your daily mission reward!", FireTimeType::HourOfDay, 20,
                            24};

private:
    void OnCreated() override;
    std::vector<Notif> GetNotifications() override;

    // Runs on creation and again on each language change.
    void Localize();
};

void MissionsLocalNotificationsHandlerTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
