#pragma once

#include <vector>

#include "Common/NotificationTools/Notif.h"
#include "Common/Services/ResourcesTools.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Owns one family of reminders for the whole run: it withdraws them when the game starts, and replaces them whenever
/// the player leaves.
class LocalNotificationsHandler : public Engine::Component {
public:
    /// The GUIDs that were scheduled last. Handlers of every type share it, so a game has one handler.
    static constexpr auto SCHEDULED_NOTIFICATIONS_GUIDS_KEY = "TScheduledNotificationGUIDs";

protected:
    /// Together, the reminders that fit the player's state now.
    virtual std::vector<Notif> GetNotifications() { return {}; }
    virtual Engine::Task<std::vector<Notif>> GetNotificationsAsync();

    void OnStarted() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { ScheduleNotifications(); }

private:
    Engine::Routine ClearWhenReady();
    static void ClearScheduledNotifications();
    Engine::Task<> ScheduleNotifications();
};

/// The base of a handler T that is the template of its own name.
template <class T>
class BaseLocalNotificationsHandler : public LocalNotificationsHandler {
public:
    /// Only the first call of a run makes one.
    static void CreateInstance() {
        bool& alreadyCreated = Engine::PerRun<State>().alreadyCreated;
        if (!alreadyCreated) ResourcesTools::CreateInstanceFromTemplateOrThrow<T>();
        alreadyCreated = true;
    }

private:
    BaseLocalNotificationsHandler() = default;
    friend T;

    struct State {
        bool alreadyCreated = false;
    };
};

}  // namespace Vellamir::Common
