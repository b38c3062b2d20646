/*
 * Runs the missions manager against a small catalogue, from handing out daily missions through
 * progress, toasts, claiming and expiry to the list on screen. The fixture installs fakes for
 * rewards and adverts, and its handler builds the mission controllers and keeps hold of them, so a
 * test can inspect missions that the manager has already dropped. Time moves only when a test
 * moves the clock or runs frames, and progress reaches a later launch through the save state.
 * Launch has to finish before a mission can be looked up by its position in the visible list.
 */
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Missions/MissionNotificationView.h"
#include "Common/Missions/MissionView.h"
#include "Common/Missions/MissionsContainer.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/Rewards/FakeRewardsHandler.h"
#include "Common/Rewards/UnlockablesManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Support/EngineTest.h"
#include "Support/FakePublisher.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using enum MissionStatus;
using testing::ElementsAre;
using testing::IsEmpty;

// Records whether the manager has switched the mission on or off. Activation counts only while the
// mission is ongoing, so activating an upcoming one leaves the flag false.
struct Mission final : MissionController {
    using MissionController::MissionController;

    void Activate() override { isActive = IsOnGoing(); }
    void Deactivate() override { isActive = false; }
    Reward GetDefaultReward() const override { return {"COIN", 99}; }

    bool isActive = false;
};

struct Handler final : IMissionsManagerHandler {
    std::shared_ptr<MissionController> CreateMissionController(const MissionConfig& config,
                                                               std::optional<MissionProgressState> state,
                                                               DateTime start) const override {
        // Each controller is kept here as well as returned, which keeps expired missions alive for
        // the checks on their flag and subscribers.
        return made.emplace_back(std::make_shared<Mission>(config, state, start));
    }
    // Progress of 5 steps or more brings up a toast; the tests use 5 and 2 to land on either side
    // of this limit.
    int GetMinStepToShowNotification(const MissionConfig& /*config*/) const override { return 5; }
    bool CanBeDone(const MissionConfig& config) const override { return config.type != "Locked"; }
    int GetUserLevel() const override { return 1; }

    mutable std::vector<std::shared_ptr<Mission>> made;
};

/// Two daily missions a day out of the ids 1, 2, 4 and 5, each of 20 steps. It is Tuesday, 08:00.
class MissionsTest : public Testing::EngineTest {
protected:
    // The whole setup sits in Launch rather than here so that Relaunch can repeat it after a
    // restart.
    MissionsTest() { Launch(); }

    void Launch() {
        Resources::AddTemplate("UIManager", UIManagerTemplate);
        Resources::AddTemplate("MissionNotificationView", MissionNotificationViewTemplate);
        Resources::AddTemplate("MissionView", [](SceneObject& root) { MissionViewTemplate(root, {}); });
        Resources::AddAsset<MissionsManager>("MissionsManager");
        UIManager::Initialize();
        UnlockablesManager::Initialize();
        // The fakes and the handler are replaced on every launch. Pointers taken from them before
        // a Relaunch belong to the previous run, and the list of made missions starts empty again.
        rewards = &Testing::FakeRewardsHandler::Install();
        publisher = &Testing::FakePublisher::Install();
        handler = std::make_shared<Handler>();

        // Kept off until the test's catalogue has replaced the shipped one.
        const auto config = LocalConfigManager::Instance()->ConfigData();
        config->missionsEnabled = false;
        Await(Manager().Initialize(handler));
        config->missionsEnabled = true;
        config->missionsSettings = R"({"nDailyMissionsByDay":2,"nDailyMissionsSimultaneously":2})";
        Json list = Json::array();
        // Listed from the highest id down, so a visible order of 1, 2 can't come from the order of
        // the catalogue. Id 3 gets the type that CanBeDone refuses.
        for (const int id : {5, 4, 3, 2, 1, 0}) {
            list.push_back({{"id", id},
                            {"type", id == 3 ? "Locked" : "Count"},
                            {"valueToReach", 20},
                            {"description", "Count"},
                            {"reward", "10_COIN"}});
        }
        Manager().ParseConfig({.content = list.dump()});
    }

    // Plays the part of closing and reopening the game. What was put in SaveManager is still there
    // for the new manager to load.
    void Relaunch() {
        Restart();
        Launch();
    }

    static MissionsManager& Manager() { return *MissionsManager::Instance(); }
    static std::shared_ptr<MissionController> Visible(std::size_t index) {
        return Manager().VisibleMissionControllers().at(index);
    }
    static std::vector<int> VisibleIds() {
        std::vector<int> ids;
        for (const auto& mission : Manager().VisibleMissionControllers()) ids.push_back(mission->Config().id);
        return ids;
    }
    // Parses the stored text instead of asking the manager, so the counters are checked as they
    // were saved.
    static MissionsCounters SavedCounters() {
        return FromJson<MissionsSaveState>(SaveManager::GetString("missionsState")).MissionsCounters;
    }
    template <class T>
    static std::vector<Handle<T>> All() {
        return UIManager::Root()->GetAllInChildren<T>();
    }

    // Moving the clock alone changes nothing until a frame runs, hence the step that lets the
    // manager react.
    void Pass(Seconds time) {
        clock->Advance(time);
        Step();
    }
    // Waits for the claim to finish, after which the claimed mission has left the list and the
    // following ones have moved up. Calling this twice with index 0 therefore claims two different
    // missions.
    void CompleteAndClaim(std::size_t index) {
        const auto mission = Visible(index);
        mission->SetTo(20);
        Await(mission->ClaimReward(false));
    }
    SceneObject& OpenList() {
        SceneObject& list = AddMissionsContainer(*UIManager::Root(), Kit::Sized(960, 400)).Owner();
        Step(4);
        return list;
    }

    Testing::FakeRewardsHandler* rewards = nullptr;
    Testing::FakePublisher* publisher = nullptr;
    std::shared_ptr<Handler> handler;
};

TEST_F(MissionsTest, PeriodsStartAtTheConfiguredHourAndWeekday) {
    const auto startAt = [](DateTime now, DurationType period, int hour, int weekday) {
        DateTimeNowProvider::SetGetNow([now] { return now; });
        return MissionsManager::GetPeriodStartDateTime(period, hour, weekday).ToString("MM-dd HH");
    };
    EXPECT_EQ(startAt({2024, 3, 5, 8, 0, 0}, DurationType::Day, 0, 0), "03-05 00");
    // At 08:00 a period that starts at 10:00 hasn't begun today, so the current one dates from the
    // day before.
    EXPECT_EQ(startAt({2024, 3, 5, 8, 0, 0}, DurationType::Day, 10, 0), "03-04 10");
    // Weekday 1 is Monday. The 10th is a Sunday and belongs to the week of Monday the 4th;
    // midnight on the 11th already opens the next week, while 05:00 with a start hour of 6 doesn't
    // yet.
    EXPECT_EQ(startAt({2024, 3, 10, 12, 0, 0}, DurationType::Week, 0, 1), "03-04 00");
    EXPECT_EQ(startAt({2024, 3, 11, 0, 0, 0}, DurationType::Week, 0, 1), "03-11 00");
    EXPECT_EQ(startAt({2024, 3, 11, 5, 0, 0}, DurationType::Week, 6, 1), "03-04 06");
}

TEST_F(MissionsTest, ProgressOnlyRisesAndStopsAtTheGoalWhichOutlastsThePeriod) {
    const auto mission = Visible(0);
    EXPECT_EQ(mission->Status(), New);
    mission->IncreaseBy(3);
    // Neither a negative step nor a lower target takes progress back, so the value stays at 3.
    mission->IncreaseBy(-3);
    mission->SetTo(2);
    EXPECT_EQ(mission->GetValue(), 3);
    EXPECT_EQ(mission->Status(), JustProgressed);
    // Adding this to 3 would overflow an int, so the sum has to be limited before it is formed.
    // The result stops at the goal of 20.
    mission->IncreaseBy(std::numeric_limits<int>::max());
    EXPECT_EQ(mission->GetValue(), 20);

    // Two days exceed the daily period, yet a completed mission waits for its claim and remains
    // the same object in the same place.
    Pass(48h);
    EXPECT_EQ(mission->Status(), Completed);
    EXPECT_EQ(Visible(0), mission);
}

TEST_F(MissionsTest, ProgressBelowTheToastStepIsKeptWithoutWritingTheFile) {
    // Five steps reach the toast limit and the progress is written at once. Two steps stay below
    // it: the value is stored but the file is left dirty, and no second toast appears.
    Visible(0)->IncreaseBy(5);
    EXPECT_FALSE(SaveManager::IsDirty());
    Visible(1)->IncreaseBy(2);
    EXPECT_TRUE(SaveManager::IsDirty());
    EXPECT_EQ(All<MissionNotificationView>().size(), 1U);

    Relaunch();
    EXPECT_EQ(Visible(0)->GetValue(), 5);
    EXPECT_TRUE(Visible(0)->HasSeenProgress());
    EXPECT_EQ(Visible(1)->GetValue(), 2);
    // Progress that never had a toast is still marked as unseen after the relaunch, so it can be
    // shown later.
    EXPECT_FALSE(Visible(1)->HasSeenProgress());
}

TEST_F(MissionsTest, ExpiredMissionsAreCountedReleasedAndReplacedInTurn) {
    EXPECT_THAT(VisibleIds(), ElementsAre(1, 2));
    // From 08:00, 16 hours lead to midnight and the 2 seconds take the clock clearly into the next
    // day. The ids go on after 2 and skip the locked 3.
    Pass(16h + 2s);
    EXPECT_THAT(VisibleIds(), ElementsAre(4, 5));
    EXPECT_EQ(SavedCounters().DailyExpiredTotal, 2);
    ASSERT_EQ(handler->made.size(), 4U);
    for (const auto& mission : handler->made) {
        // Missions that were replaced must be both deactivated and unsubscribed from; otherwise
        // the manager would go on reacting to them.
        EXPECT_EQ(mission->isActive, mission->IsOnGoing());
        EXPECT_EQ(mission->Updated.HasSubscribers(), mission->IsOnGoing());
    }

    // With the highest id live the rotation starts again, and must not hand out 1 twice.
    CompleteAndClaim(0);
    // The first claim removed 4 and brought in 1 behind 5. This one removes 5, and as 1 is live
    // the next id is 2.
    CompleteAndClaim(0);
    EXPECT_THAT(VisibleIds(), ElementsAre(1, 2));
    // The day's two missions are used up, so a replacement has to wait for its start.
    EXPECT_EQ(Visible(1)->Status(), Upcoming);
    EXPECT_EQ(SavedCounters().DailyCompletedTotal, 2);
    EXPECT_EQ(SavedCounters().DailyClaimedTotal, 2);
}

TEST_F(MissionsTest, AnAdvertStartsAMissionOnlyWhileItIsUpcoming) {
    CompleteAndClaim(0);
    const auto mission = Visible(1);
    // Three adverts are requested for one mission before any has finished. An abandoned one
    // changes nothing, the first completed one starts the mission, and the last arrives when it is
    // already running.
    for (int advert = 0; advert < 3; ++advert) mission->UnlockWithAd();
    publisher->FinishAdvert(false);
    EXPECT_EQ(mission->Status(), Upcoming);
    publisher->FinishAdvert(true);
    EXPECT_TRUE(handler->made.back()->isActive);

    const DateTime start = mission->State().StartDateTime;
    Pass(1h);
    publisher->FinishAdvert(true);
    // An hour has passed, so a second start would show as a later start time and lengthen the
    // mission.
    EXPECT_EQ(mission->State().StartDateTime, start);
}

TEST_F(MissionsTest, AnOwnedRewardGivesWayToTheAlternateOneOrTheDefault) {
    UnlockablesManager::Unlock("autumn_SKIN", "test");
    const auto rewardOf = [](const char* first, const char* alternate) {
        const MissionConfig config{.id = 1, .reward = first, .rewardIfFirstIsOwned = alternate};
        return std::make_shared<Mission>(config, std::nullopt, DateTime::Now())->GetReward().Id();
    };
    EXPECT_EQ(rewardOf("winter_SKIN", "5_COIN"), "winter_SKIN");
    EXPECT_EQ(rewardOf("autumn_SKIN", "5_COIN"), "5_COIN");
    // With the first reward owned and no alternate to use, the mission falls back on its own
    // default of 99 COIN and logs that it did.
    EXPECT_EQ(rewardOf("autumn_SKIN", ""), "99_COIN");
    EXPECT_EQ(log.Take("No reward found for mission 1"), 1);
}

TEST_F(MissionsTest, ADamagedOrOutdatedSaveGivesNewMissions) {
    // The date can't be parsed, so the whole state is dropped with an error and the rotation
    // begins afresh at 1.
    SaveManager::SetString("missionsState", R"({"MissionProgressStates":[{"Id":1,"StartDateTime":"soon"}]})");
    Relaunch();
    EXPECT_EQ(log.Take("Couldn't load missions state"), 1);
    EXPECT_EQ(log.Take(LogLevel::Exception, "soon"), 1);
    EXPECT_THAT(VisibleIds(), ElementsAre(1, 2));

    // This state is well formed but names a mission that isn't in the catalogue. Only a message
    // results, and the new missions are handed out as usual.
    SaveManager::SetString("missionsState", R"({"MissionProgressStates":[{"Id":77}]})");
    Relaunch();
    EXPECT_EQ(log.Take("missionProgressState 77 not found"), 1);
    EXPECT_THAT(VisibleIds(), ElementsAre(1, 2));
}

TEST_F(MissionsTest, ToastsPlayInTurnAndOneThatIsDoneBlocksNone) {
    Visible(0)->IncreaseBy(5);
    Visible(0)->IncreaseBy(5);
    Visible(1)->IncreaseBy(5);
    const auto toasts = All<MissionNotificationView>();
    ASSERT_EQ(toasts.size(), 3U);
    RunFor(1);
    // The first toast was made at 5 but plays with the current value of 10. That leaves the second
    // with nothing to show, and it goes without a turn.
    EXPECT_EQ(toasts[0]->progressLabel->Text(), "10/20");
    EXPECT_EQ(toasts[2]->progressLabel->Text(), "0/20");
    ASSERT_TRUE(RunUntil([&] { return !toasts[0]; }));
    EXPECT_FALSE(toasts[1]) << "it had nothing new to show";

    // Ending a toast from outside its turn must not hold up the queue: the next one still plays
    // and marks 15 as seen.
    toasts[2]->NotificationDone();
    Visible(0)->IncreaseBy(5);
    RunFor(3);
    EXPECT_EQ(Visible(0)->GetPreviousSeenValue(), 15);
    EXPECT_THAT(All<MissionNotificationView>(), IsEmpty());
}

TEST_F(MissionsTest, ARowOffersWhatItsStatusAllowsAndLeavesWhenClaimed) {
    const auto offers = [](const Handle<Button>& button) { return button->Owner().IsActiveInScene(); };
    Visible(0)->SetTo(20);
    OpenList();
    const auto rows = All<MissionView>();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_TRUE(offers(rows[0]->claimButton));
    EXPECT_FALSE(offers(rows[1]->claimButton) || offers(rows[1]->upcomingShortcutAdButton));

    rows[0]->claimButton->Click();
    EXPECT_THAT(rewards->paid, ElementsAre("10_COIN for mission_1"));
    // The reward is already paid when the popup fails. The failure is logged and the button
    // becomes usable again instead of staying locked.
    rewards->popups.at(0).TrySetError(std::make_exception_ptr(Error("No popup")));
    EXPECT_EQ(log.Take("No popup"), 1);
    EXPECT_TRUE(rows[0]->claimButton->IsInteractable());

    // Gives the claimed row time to leave and its successor time to appear, so the count is two
    // again with the upcoming mission last.
    RunFor(2);
    ASSERT_EQ(All<MissionView>().size(), 2U);
    const auto upcoming = All<MissionView>().back();
    EXPECT_TRUE(offers(upcoming->upcomingShortcutAdButton));
    EXPECT_EQ(upcoming->timer->Text(), "Upcoming!");
}

TEST_F(MissionsTest, AListThatGoesTakesNoNewRowsAndAPlaceholderGoesQuietly) {
    SceneObject& list = OpenList();
    // A row with no mission assigned, which must survive being destroyed along with the list.
    ResourcesTools::CreateInstanceFromTemplateOrThrow<MissionView>({}, list);
    int rowsMade = 0;
    // Replaced after the list has been filled, so the counter sees only rows made from here on.
    Resources::AddTemplate("MissionView", [&rowsMade](SceneObject& root) {
        ++rowsMade;
        MissionViewTemplate(root, {});
    });

    // The rows are the first to notice the new day, as they mark their missions seen.
    clock->SetUtcNow(clock->UtcNow() + 24h);
    // No frame has run since the clock moved, so the manager learns of the new day in the middle
    // of this destruction. It hands out 4 and 5, but a list on its way out must not build rows for
    // them.
    list.DestroyImmediate();
    EXPECT_THAT(VisibleIds(), ElementsAre(4, 5));
    EXPECT_EQ(rowsMade, 0);
}

}  // namespace
}  // namespace Vellamir::Common
