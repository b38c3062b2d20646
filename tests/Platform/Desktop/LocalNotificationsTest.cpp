/*
 * Runs LocalNotifications against a clock that the tests move by hand, collecting in `shown` the
 * text of whatever it displays. The tests schedule reminders, let time pass, then check what
 * appeared and what status each id reports. Building a second object over the same JSON file
 * stands for the next run of the game, which knows only what the first one saved.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "Engine/Core/PerRun.h"
#include "Engine/Device/PlayerWrites.h"
#include "Platform/Desktop/LocalNotifications.h"
#include "Support/EngineTest.h"
#include "Support/FaultyDisk.h"

namespace Vellamir::Platform {
namespace {

using namespace std::chrono_literals;
using Engine::DeliveryStatus;
using testing::ElementsAre;

class LocalNotificationsTest : public Testing::EngineTest {
protected:
    LocalNotificationsTest() { Reopen(); }

    // Emplace destroys the old object before building the new one, while `shown` keeps its texts
    // across both.
    void Reopen() {
        notifications.emplace(file, [this](const Engine::NotificationRecord& record) { shown.push_back(record.text); });
    }

    int Send(const std::string& text, std::chrono::hours delay, std::optional<Engine::Seconds> repeat = {}) {
        return notifications->Send({.text = text, .fireTime = clock->UtcNow() + delay, .repeatInterval = repeat}, "");
    }

    // Advancing the clock alone displays nothing, so tests call it directly when time should pass
    // undelivered.
    void Pass(Engine::Seconds time) {
        clock->Advance(time);
        notifications->DeliverDue();
    }

    std::filesystem::path file = folder.Path() / "notifications.json";
    std::vector<std::string> shown;
    std::optional<LocalNotifications> notifications;
};

TEST_F(LocalNotificationsTest, ShowsEachWhenDueAndMissedRepeatsOnlyOnce) {
    const int once = Send("once", 1h);
    const int daily = Send("daily", 2h, 24h);
    notifications->Cancel(Send("cancelled", 1h));

    Pass(1h);
    EXPECT_THAT(shown, ElementsAre("once"));
    EXPECT_EQ(notifications->Status(once), DeliveryStatus::Delivered);
    EXPECT_EQ(notifications->Status(daily), DeliveryStatus::Scheduled);

    // At 73h, the times 2h, 26h and 50h have all passed, yet "daily" appears once. Its next is
    // 74h, an hour less a second after 73h and 1s.
    Pass(72h);
    Pass(1s);
    EXPECT_THAT(shown, ElementsAre("once", "daily"));
    EXPECT_EQ(notifications->UntilNextDue(), Engine::Seconds(1h - 1s));

    notifications->CancelAllDisplayed();
    EXPECT_EQ(notifications->Status(once), DeliveryStatus::Unknown);
    EXPECT_EQ(notifications->Status(daily), DeliveryStatus::Scheduled);
}

TEST_F(LocalNotificationsTest, OutlastsARunWithoutShowingWhatFellDueMeanwhile) {
    const int missed = Send("missed", 1h);
    const int later = Send("later", 2h);
    notifications->UpdateScheduled(later, {.text = "changed", .fireTime = clock->UtcNow() + 5h}, "");

    clock->Advance(3h);
    Reopen();
    EXPECT_EQ(notifications->Status(missed), DeliveryStatus::Delivered);
    Pass(2h);
    EXPECT_THAT(shown, ElementsAre("changed"));

    notifications->CancelAll();
    Reopen();
    // With every reminder cancelled, the file must still hold the last id, or old ids would be
    // handed out again.
    EXPECT_GT(Send("new", 1h), later);
}

TEST_F(LocalNotificationsTest, StartsAfreshFromADamagedFile) {
    // The record lacks a text and a time. The temporary stream closes with this statement, before
    // Reopen reads the file.
    std::ofstream(file) << R"({"lastId":1,"notifications":[{"id":1}]})";
    Reopen();
    EXPECT_EQ(log.Take("Cannot read"), 1);
    EXPECT_EQ(notifications->Status(1), DeliveryStatus::Unknown);
}

TEST_F(LocalNotificationsTest, AChangeThatTheDiskRefusesIsToldAndWrittenAtTheQuit) {
    Send("kept", 1h);
    Engine::Provide<Engine::FileSystem>(std::make_shared<Testing::FaultyDisk>(1));
    Send("refused", 2h);
    EXPECT_EQ(log.Take("Cannot save the reminders in " + folder.Path().string() + ": Injected fault"), 1);
    EXPECT_TRUE(Engine::PlayerWrites::Failing());

    // The refused reminder was so far only in memory; without this write, Reopen would find just
    // "kept".
    notifications->SaveIfUnsaved();
    EXPECT_FALSE(Engine::PlayerWrites::Failing());
    Reopen();
    Pass(2h);
    EXPECT_THAT(shown, ElementsAre("kept", "refused"));
}

}  // namespace
}  // namespace Vellamir::Platform
