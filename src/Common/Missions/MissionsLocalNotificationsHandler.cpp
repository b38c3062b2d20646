/*
 * Picks the reminder that fits the state of the missions and keeps the reminder texts in the
 * current language. Localize rewrites the texts in place, and GetNotifications copies out
 * whichever applies.
 */
#include "Common/Missions/MissionsLocalNotificationsHandler.h"

#include "Common/Missions/MissionsManager.h"
#include "Engine/Text/Localization.h"

namespace Vellamir::Common {
namespace {

// For "allMissionsLeft" the terms are "Missions/Notifications/allMissionsLeftTitle" and the same
// with "Body". A term without a translation leaves the text as it was.
void Translate(Notif& notif, const std::string& name) {
    const std::string term = "Missions/Notifications/" + name;
    notif.title = Engine::Localization::TryTranslate(term + "Title").value_or(notif.title);
    notif.body = Engine::Localization::TryTranslate(term + "Body").value_or(notif.body);
}

}  // namespace

void MissionsLocalNotificationsHandler::OnCreated() {
    Localize();
    // It is made during loading, possibly before the texts are in.
    Engine::Localization::LanguageChanged().Subscribe(this, &MissionsLocalNotificationsHandler::Localize);
}

void MissionsLocalNotificationsHandler::Localize() {
    Translate(allMissionsLeft, "allMissionsLeft");
    Translate(oneMissionsLeft, "oneMissionsLeft");
    Translate(missionNotClaimed, "missionNotClaimed");
}

std::vector<Notif> MissionsLocalNotificationsHandler::GetNotifications() {
    const Engine::Handle<MissionsManager> missions = MissionsManager::Instance();
    // The order matters. With one mission a day and no progress on it, the first two conditions
    // both hold, and this one wins.
    if (missions->HasNoDailyMissionsStarted()) return {allMissionsLeft};
    if (missions->HasOnlyOneDailyMissionLeft()) return {oneMissionsLeft};
    if (missions->HasUnclaimedCompletedMissions()) return {missionNotClaimed};
    return {};
}

void MissionsLocalNotificationsHandlerTemplate(Engine::SceneObject& root) {
    root.Add<MissionsLocalNotificationsHandler>();
}

}  // namespace Vellamir::Common
