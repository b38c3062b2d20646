/*
 * Follows local notifications from their description, through the Android system and the manager
 * in front of it, to a desktop platform that keeps them in a file. Install wires these three
 * together but leaves initialisation to the test, because scheduling depends on it. A restart
 * followed by another Install reads the same file, and this is how notifications of an earlier run
 * come back. Moments are checked either as dates under a replaced clock or as the hours left until
 * the next one is due.
 */
#include <gmock/gmock.h>

#include "Common/NotificationTools/AndroidNotificationSystem.h"
#include "Common/NotificationTools/BaseLocalNotificationsHandler.h"
#include "Common/NotificationTools/NotificationsManager.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Platform/Desktop/LocalNotifications.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"
#include "Support/TimeZone.h"

namespace Vellamir::Common::Notifications {
namespace {

using namespace std::chrono_literals;
using Android::AndroidNotificationSystem;
using Engine::DateTime;
using testing::IsEmpty;
using testing::SizeIs;

const Notif InThreeHours{"Title", "Body", FireTimeType::HoursAfterAppClose, 3, 0};

// Exposes the protected pause hook, so a test can imitate the app going to the background, which
// is when the notifications get scheduled.
struct Reminder final : BaseLocalNotificationsHandler<Reminder> {
    std::vector<Notif> GetNotifications() override { return {InThreeHours}; }
    void Pause() { OnAppPause(true); }
};

class NotificationsTest : public Testing::EngineTest {
protected:
    /// Leaves the system uninitialised, as the loading does.
    AndroidNotificationSystem& Install() {
        // A new platform object on the same path picks up what the previous one stored.
        platform = std::make_shared<Platform::LocalNotifications>(folder.Path() / "notifications.json");
        Engine::Provide<Engine::Notifications>(platform);
        Engine::Resources::AddAsset<AndroidNotificationSystem>(AndroidNotificationSystem::INSTANCE_PATH,
                                                               Android::ConfigureAndroidNotificationSystem);
        NotificationsManager::SetNotificationSystem(AndroidNotificationSystem::Instance());
        return *AndroidNotificationSystem::Instance();
    }

    // Throws when nothing is due, so a missing notification fails the test instead of reading as
    // zero hours.
    double HoursUntilDue() const { return platform->UntilNextDue().value() / 1h; }

    std::shared_ptr<Platform::LocalNotifications> platform;
};

TEST_F(NotificationsTest, AnHourOfDayIsTheNearerOfTodayAndTomorrow) {
    const auto fires = [](int nowHour, FireTimeType type, int hour) {
        DateTimeNowProvider::SetGetNow([=] { return DateTime(2024, 3, 5, nowHour, 0, 0); });
        return Notif("", "", type, hour, 0).FireDateTime().ToString("dd HH");
    };
    EXPECT_EQ(fires(1, FireTimeType::HourOfDay, 14), "05 14");
    // Two in the afternoon is one hour past and 23 ahead, so today's moment is kept although it
    // has gone by.
    EXPECT_EQ(fires(15, FireTimeType::HourOfDay, 14), "05 14");
    // Both mornings are 12 hours from 20:00 and the tie goes to today. An hour later it is 13 back
    // against 11 ahead, so tomorrow wins.
    EXPECT_EQ(fires(20, FireTimeType::HourOfDay, 8), "05 08");
    EXPECT_EQ(fires(21, FireTimeType::HourOfDay, 8), "06 08");
    EXPECT_EQ(fires(22, FireTimeType::HoursAfterAppClose, 3), "06 01");
    EXPECT_THAT([&] { fires(1, FireTimeType::Dynamic, 0); }, Testing::ThrowsWith("DynamicFireTime is null"));
}

TEST_F(NotificationsTest, ANotificationOfAnEarlierRunKeepsItsMomentWhenItIsChanged) {
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);
    Install().Initialize();
    const auto sent = NotificationsManager::CreateNotification(InThreeHours);
    // A notification has no identifier until it is scheduled.
    EXPECT_FALSE(sent->GUID());
    sent->Schedule();
    // Scheduling again must not add a second entry; the restored list has one.
    sent->Schedule();

    Restart();
    Install().Initialize();
    const auto restored = NotificationsManager::GetAllScheduledNotifications();
    ASSERT_THAT(restored, SizeIs(1));
    EXPECT_EQ(restored[0]->GUID(), sent->GUID());
    // Read under a zone that differs from UTC, so an offset applied twice or left out on the way
    // through the file would give another hour.
    EXPECT_EQ(restored[0]->FireTime().Hour(), 12);
    // Changing the title schedules the notification anew, and it must keep its moment while doing
    // so.
    restored[0]->SetTitle("Another");
    EXPECT_NEAR(HoursUntilDue(), 3, 0.01);
    restored[0]->SetFireTime(DateTime::Now().AddHours(1));
    EXPECT_NEAR(HoursUntilDue(), 1, 0.01);

    restored[0]->Cancel();
    EXPECT_FALSE(platform->UntilNextDue());
    // The identifier is no longer known after the cancel, so deleting by it logs a message.
    NotificationsManager::DeleteNotification(sent->GUID().value());
    EXPECT_EQ(log.Take("[DeleteNotification] Notification with guid"), 1);
}

TEST_F(NotificationsTest, APauseSchedulesNothingUntilTheSystemIsInitialised) {
    auto& reminder = Engine::SceneObject::Create("Reminder").Add<Reminder>();
    reminder.Pause();
    EXPECT_EQ(log.Take("Cannot Schedule Notification without NotificationSystem"), 1);

    AndroidNotificationSystem& system = Install();
    // The system exists now but isn't initialised, so the pause is dropped. It isn't made up for
    // later either: after Initialize, one pause yields exactly one notification.
    reminder.Pause();
    EXPECT_THAT(system.GetAllScheduledNotifications(), IsEmpty());

    system.Initialize();
    reminder.Pause();
    EXPECT_THAT(system.GetAllScheduledNotifications(), SizeIs(1));
}

}  // namespace
}  // namespace Vellamir::Common::Notifications
