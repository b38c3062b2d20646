/*
 * Checks that an hourly schedule follows real time across simulated restarts. Launch ends the run,
 * restarts and builds a new scheduler with the same GUID, so what carries over must come from
 * storage. Tests move the clock between launches to pass the time while the game is closed.
 */
#include "Common/Timing/DateTimeNowProvider.h"
#include "Common/Timing/Scheduler.h"
#include "Common/Timing/SystemDateTimeProvider.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class SchedulerTest : public Testing::EngineTest {
protected:
    /// An hourly schedule in a new run.
    void Launch() {
        runtime->NotifyQuit();
        Restart();
        reports.clear();
        scheduler = Engine::Asset::Create<Scheduler>([](Scheduler& asset) {
            asset.name = asset.GUID = "Gift";
            asset.delay = Engine::TimeSpan::FromHours(1);
            asset.dateTimeProvider = SystemDateTimeProvider::Instance();
        });
        scheduler->IsScheduledTimeUpdated.Subscribe(
            [this](Scheduler& sender) { reports.push_back(sender.IsScheduledTime()); });
        scheduler->Initialize();
        // Initialisation waits for the time provider, so a second later the scheduler still
        // throws; only after the provider is initialised does it get ready.
        RunFor(1);
        EXPECT_THAT([&] { scheduler->IsScheduledTime(); }, Testing::ThrowsWith("Scheduler \"Gift\" is not"));
        SystemDateTimeProvider::Instance()->Initialize();
        ASSERT_TRUE(RunUntil([&] { return scheduler->IsInitialized(); }));
    }

    std::shared_ptr<Scheduler> scheduler;
    // Holds the due state at each update since the last Launch.
    std::vector<bool> reports;
};

TEST_F(SchedulerTest, FallsDueInRealTimeAndRemembersItsCollection) {
    Launch();
    EXPECT_NEAR(scheduler->RemainingSeconds(), 3600, 1);
    clock->Advance(1h);
    Step();
    Await(scheduler->SetupNextSchedule());
    // The launch itself reports nothing while the schedule is not due. True comes when the hour is
    // over, false when the next one is set up.
    EXPECT_THAT(reports, ElementsAre(true, false));

    clock->Advance(40min);
    Launch();
    // 40 of the 60 minutes since the collection are over, which leaves 1200 seconds.
    EXPECT_NEAR(scheduler->RemainingSeconds(), 1200, 2);

    clock->Advance(40min);
    Launch();
    // After 80 minutes the schedule is already due at launch, reports it once, and the remaining
    // time stops at 0.
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(scheduler->RemainingSeconds(), 0);
}

TEST_F(SchedulerTest, StaysDueAcrossARestartOnceForced) {
    Launch();
    scheduler->ForceIsScheduledTime();
    // The clock has not moved, so only the stored forced state can make the new scheduler due.
    Launch();
    EXPECT_TRUE(scheduler->IsScheduledTime());
}

TEST_F(SchedulerTest, TheGamesClockCanBeReplacedButNotRemoved) {
    DateTimeNowProvider::SetGetNow([] { return Engine::DateTime(2000, 1, 1); });
    EXPECT_THROW(DateTimeNowProvider::SetGetNow({}), Engine::ArgumentNullError);
    // The refused empty function leaves the earlier replacement working.
    EXPECT_EQ(DateTimeNowProvider::GetNow().Year(), 2000);
}

}  // namespace
}  // namespace Vellamir::Common
