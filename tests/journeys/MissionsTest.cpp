/*
 * Plays through the life of missions: their unlocking, progress, toasts, claims, renewal at
 * midnight and reminders. `StartWith` picks missions from the shipped configuration, writes them
 * to the save and only then starts the game, which finds them already under way. Tests play on by
 * taps, or set a mission's value directly, and read the results by position, since the visible
 * missions keep the order of their seeds. Time comes from the driver's clock, so a test can cross
 * a midnight or a whole day at once.
 */
#include <algorithm>
#include <limits>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/LifeCycle/CurrentUserLifeCycleManager.h"
#include "Common/LifeCycle/UserLifeCyclePopup.h"
#include "Common/Missions/MissionView.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/NotificationTools/NotificationsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/InputField.h"
#include "Support/TimeZone.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Missions/MissionType.h"
#include "WordSearch/Missions/PlayHistory.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using namespace WordSearch::MissionType;
using Common::MissionConfig;
using Common::MissionsManager;
using Common::SaveManager;
using Engine::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;
using WordSearch::GameManager;
using enum Common::DurationType;
namespace PlayHistory = WordSearch::PlayHistory;

// Missions unlock when level 11 is finished, so a game that starts here has them from the outset.
constexpr int FirstLevelWithMissions = 12;
/// A seeded progress that is cut to the mission's goal.
constexpr int Done = std::numeric_limits<int>::max();

class MissionsTest : public JourneyTest {
protected:
    // Describes a mission by type and period, since its id is known only once the shipped file is
    // read. The defaults ask for the first daily one, with no progress.
    struct Seed {
        std::string_view type;
        int value = 0;
        Common::DurationType period = Day;
        /// Takes a later one of the shipped missions of that type and period.
        std::size_t skip = 0;
    };

    MissionsTest() {
        // Neither the daily gift nor the lesson about the first star gets in the way.
        Configure([] {
            Common::LocalConfigManager::Instance()->ConfigData()->dailyGift =
                R"({"name":"Off","mode":"Cycle","amounts":[1],"enable":false})";
            SaveManager::SetInt("star", 1);
        });
    }

    /// Starts with these of the shipped missions under way, and gives them.
    std::vector<MissionConfig> StartWith(const std::vector<Seed>& seeds) {
        const auto path = Engine::Application::Info().dataFolder / "missionsConfig.json";
        const auto file = Engine::FromJson<Common::ConfigWithDownloadableContent>(Engine::FileSystem().Read(path));
        std::vector<MissionConfig> configs;
        Common::MissionsSaveState saved;
        for (const Seed& seed : seeds) {
            // The missions are JSON text held in a string of the outer JSON, hence the second
            // parse. It is repeated for each seed because the filter below cuts the list down.
            auto matches = Engine::FromJson<std::vector<MissionConfig>>(file.content.value());
            std::erase_if(matches,
                          [&](const auto& it) { return it.type != seed.type || it.durationType != seed.period; });
            // A `skip` of 1 takes the second match. If the file has too few, `at` throws and the
            // test stops here instead of running with the wrong mission.
            const MissionConfig& config = configs.emplace_back(matches.at(seed.skip));
            auto& state = saved.MissionProgressStates.emplace_back();
            state.Id = config.id;
            // Worked out from the current time, so a test that needs another date must set the
            // clock before it calls `StartWith`.
            state.StartDateTime = MissionsManager::GetPeriodStartDateTime(seed.period, 0, 1);
            // With a goal of 10, a seed of 9 stays 9 and `Done` becomes 10.
            state.SetValue(std::min(seed.value, static_cast<int>(config.valueToReach)));
            state.SetHasSeenProgress(true);
        }
        SaveManager::SetObject(MissionsManager::MISSIONS_STATE_SAVE_KEY, saved);
        StartAtLevel(FirstLevelWithMissions);
        return configs;
    }

    void Play() {
        Tap("Play");
        WaitForScreen("GameScreen");
    }

    void SolveAndAwaitReward() {
        SolveBoard();
        WaitForPopup("ProgressionToRewardsPopup");
    }

    // Hides the base class's step of the same name. The board must still have a word to find.
    void FindAWord() {
        const auto words = GameState::Board().value().words;
        FindWord(std::ranges::find(words, false, &Driving::WordState::found)->word);
    }

    // The conversion depends on the time zone in force, so a test that needs a certain zone has to
    // set it first.
    void SetCalendar(DateTime local) { driver.Clock().SetUtcNow(local.ToUtcTime()); }

    static MissionsManager::Missions Visible() { return MissionsManager::Instance()->VisibleMissionControllers(); }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& mission : Visible()) ids.push_back(mission->Config().id);
        return ids;
    }
    static std::vector<int> Values() {
        std::vector<int> values;
        for (const auto& mission : Visible()) values.push_back(mission->GetValue());
        return values;
    }
    /// Of the reminders that are about missions.
    static std::vector<std::string> ReminderTimes() {
        std::vector<std::string> times;
        for (const auto& sent : Common::Notifications::NotificationsManager::GetAllScheduledNotifications()) {
            // Reminders with this fixed title are left out. The others become day of the month,
            // time and title, as in "05 20:00 Oups".
            if (sent->Title() != "Tessaly") times.push_back(sent->FireTime().ToString("dd HH:mm ") + sent->Title());
        }
        return times;
    }
};

TEST_F(MissionsTest, TheLevelThatUnlocksThemAnnouncesThemOnce) {
    StartAtLevel(FirstLevelWithMissions - 1);
    // Makes the popup count as not yet shown, whatever the starting save says about it.
    SaveManager::SetBool(MissionsManager::UnlockPopupName, false);
    Play();
    EXPECT_THAT(Visible(), IsEmpty());
    SolveAndAwaitReward();
    Tap("Next");
    WaitForPopup("UnlockPopup");
    Shot("missions-unlocked");
    Tap("Close");
    WaitForScreen("GameScreen");
    EXPECT_EQ(std::ssize(Visible()), MissionsManager::MaxSimultaneousMissions());
    // The popup has been shown by now, so a second request has to be refused.
    EXPECT_FALSE(MissionsManager::Instance()->TryShowMissionsUnlockedPopup());
    EXPECT_EQ(Common::CurrentUserLifeCycleManager::GetCurrent().GetEndedGameCountInSession("Adventure"), 1);
}

TEST_F(MissionsTest, WordsAndBoardsAdvanceTheRightMissionsAcrossARestart) {
    // The order here is the order of the values checked at the end: vowels, boards, hints, words.
    StartWith({{FindXVoyels}, {FinishXGames}, {UseXHints}, {FindXWords, 0, Week}});
    Play();
    FindAWord();
    Tap("Hint");
    // Splits the play in two. The word and the hint come before the restart and the rest of the
    // board after it, and the totals must cover both parts.
    Restart();
    Play();
    for (const auto& mission : Visible()) mission->Activate();  // A second time changes nothing.
    SolveBoard();

    int words = 0;
    int vowels = 0;
    const Driving::BoardState board = GameState::Board().value();
    for (const auto& word : board.words) {
        if (!word.found) continue;
        ++words;
        // Y counts as a vowel, so "STAY" adds 2.
        for (const char letter : word.word) vowels += std::string_view("AEIOUY").find(letter) != std::string::npos;
    }
    EXPECT_THAT(Values(), ElementsAre(vowels, 1, 1, words));
    WaitForPopup("ProgressionToRewardsPopup");
    Wait(1);
    Shot("missions-list");
    EXPECT_FALSE(CanTap("ClaimMission") || CanTap("SkipMission"));
}

TEST_F(MissionsTest, AToastLetsTouchesThrough) {
    const auto configs = StartWith({{FindXWords, 9}, {UseXFans}, {UseXHints}});
    Play();
    FindAWord();
    // The toast is up one second after the word and has to be gone two seconds later.
    Wait(1);
    EXPECT_TRUE(Shows(configs[0].LocalizedDescription()));
    Shot("missions-toast");
    EXPECT_TRUE(CanTap("Pause"));
    Wait(2);
    EXPECT_FALSE(Shows(configs[0].LocalizedDescription()));
}

TEST_F(MissionsTest, AClaimPaysOnceAndAgainForAWatchedAdvert) {
    const auto configs = StartWith({{FindXWords, Done}, {UseXFans}, {UseXHints}});
    const int reward = std::stoi(configs[0].reward);
    Play();
    SolveAndAwaitReward();
    // Read once the board is solved, so that coins paid for the board itself cannot be mistaken
    // for the mission's reward.
    const int before = Amount("Coin");
    Wait(1);
    Shot("missions-claimable");
    Tap("ClaimMission");
    WaitForPopup("RewardPopup");
    Wait(1);
    Shot("missions-reward");
    Tap("Double");
    SkipAdvert();
    // The claim had paid before the popup was answered, so giving up on the advert neither adds to
    // the reward nor takes it away.
    EXPECT_EQ(Amount("Coin"), before + reward);

    Tap("Double");
    WatchAdvert();
    WaitForPopup("ProgressionToRewardsPopup");
    // The advert pays the reward once more: a reward of 50 makes 100 in all, not 150.
    EXPECT_EQ(Amount("Coin"), before + 2 * reward);
    EXPECT_FALSE(CanTap("ClaimMission"));

    // The day's three have started, so its successor waits for tomorrow or an advert.
    Wait(2);
    Shot("missions-upcoming");
    Tap("SkipMission");
    WatchAdvert();
    EXPECT_TRUE(std::ranges::all_of(Visible(), &Common::MissionController::IsOnGoing));
}

TEST_F(MissionsTest, AClaimIsNotPaidAgainAfterTheGameEndsWithItsPopupOpen) {
    StartWith({{FindXWords, Done}, {FindXVoyels, Done}, {UseXHints}});
    Play();
    SolveBoard();
    // Two missions were seeded as finished, one for each way of ending the game. Each round claims
    // the first visible one and ends the game while the reward popup is open. The coins must then
    // have been paid exactly once, and the mission must not come back.
    for (const Ending ending : {Ending::Quit, Ending::Kill}) {
        const MissionConfig claimed = Visible().front()->Config();
        WaitForPopup("ProgressionToRewardsPopup");
        const int before = Amount("Coin");
        Tap("ClaimMission");
        WaitForPopup("RewardPopup");
        Restart(ending);
        EXPECT_EQ(Amount("Coin"), before + std::stoi(claimed.reward));
        EXPECT_THAT(Ids(), testing::Not(testing::Contains(claimed.id)));
        // The board is still solved, and goes straight to its reward.
        Tap("Play");
    }
}

TEST_F(MissionsTest, MissionsOfOneKindShareABoardsDayAndTime) {
    const auto configs = StartWith({{PlayForXMinutes},
                                    {PlayForXMinutes, 0, Day, 1},
                                    {UseXFans},
                                    {PlayTheGameForXConsecutiveDays, 1, Week},
                                    {PlayTheGameForXConsecutiveDays, 1, Week, 1}});
    const int shorter = static_cast<int>(configs[0].valueToReach);
    // Both missions report the same minutes, and a value stops at its mission's goal. The second
    // goal has to be the longer one for the two values to match at `shorter`.
    ASSERT_LT(configs[0].valueToReach, configs[1].valueToReach);
    // Five seconds short of the shorter goal: for 3 minutes this is 175 seconds. The six seconds
    // of waiting below then carry it over.
    const float earlier = 60.0F * static_cast<float>(shorter) - 5;
    SaveManager::SetFloat(PlayHistory::CumulativeTimeKey, earlier);
    // A last game dated yesterday makes today's board the next day in a row, which takes both
    // weekly missions from 1 to 2.
    SaveManager::SetObject(PlayHistory::LastGameKey, DateTime::Now().AddDays(-1));

    Play();
    const Engine::Seconds start = driver.Clock().Elapsed();
    Wait(6);
    SolveBoard();
    EXPECT_THAT(Values(), ElementsAre(shorter, shorter, 0, 2, 2));
    // The time on the board may be added only once although two missions listen for it. Adding it
    // twice would overshoot by six seconds or more, well outside the 1.5 allowed.
    EXPECT_NEAR(SaveManager::GetFloat(PlayHistory::CumulativeTimeKey) - earlier,
                (driver.Clock().Elapsed() - start).count(), 1.5);
    EXPECT_GT(log.Take("2 visible weekly missions found"), 0);
}

TEST_F(MissionsTest, FinishedMissionsLeaveTheSharedDayAndTimeAlone) {
    StartWith({{PlayForXMinutes}, {UseXFans}, {UseXHints}, {PlayTheGameForXConsecutiveDays, 0, Week}});
    SaveManager::SetFloat(PlayHistory::CumulativeTimeKey, 30);
    Play();
    // Finished but not claimed, so it stays in the list while its counting should stop.
    Visible().back()->SetTo(Done);
    // Both missions are picked out before the first claim, so a change in the visible list cannot
    // shift the second index.
    for (const auto& claimed : {Visible()[0], Visible()[2]}) {
        claimed->SetTo(Done);
        claimed->ClaimReward(false);
    }
    // Only the fans mission is still under way, and only it still listens to the board.
    EXPECT_FALSE(GameManager::Instance()->HintUsed.HasSubscribers());
    EXPECT_TRUE(GameManager::Instance()->FanUsed.HasSubscribers());
    SolveBoard();
    // No unfinished mission needs the time or the day any more, so solving the board must leave
    // the 30 seconds as they were and store no last game.
    EXPECT_EQ(SaveManager::GetFloat(PlayHistory::CumulativeTimeKey), 30);
    EXPECT_FALSE(SaveManager::TryGetObject<DateTime>(PlayHistory::LastGameKey));
}

TEST_F(MissionsTest, APointsMissionGetsTheFinalScore) {
    // Level 12 is too low for this mode, so it is unlocked by hand before the game starts.
    WordSearch::UserDatas::UnlockLevelMode(WordSearch::LevelMode::Genius);
    StartWith({{UseXFans}, {UseXHints}, {FinishXGames}, {ReachXPointsInGenius, 0, Week}});
    Tap("Genius");
    Tap("Theme fruit");
    WaitForScreen("GameScreen");
    SolveBoard();
    EXPECT_GT(Values().back(), 0);
    // The mission has to hold the score as it stands at the end, not a sum of the scores along the
    // way.
    EXPECT_EQ(Values().back(), GameManager::Instance()->Board()->Score());
}

TEST_F(MissionsTest, EveryDescriptionFitsItsRowInEveryLanguage) {
    SetLanguage("fr");
    StartWith({{FindXWords, Done},
               {FindXHiddenWords, 1},
               {FinishXThemesLevelsInEasy, Done},
               {ReachXPointsInGenius, 420000, Week}});
    Play();
    SolveAndAwaitReward();
    Tap("ClaimMission");
    WaitForPopup("RewardPopup");
    Shot("missions-reward-fr");
    Tap("Next");
    Wait(2);
    Shot("missions-list-fr");

    // One real label from the list serves as the ruler for every text, so the width compared is
    // that of an actual row.
    Engine::Label& label = *Common::UIManager::Root()->GetInChildren<Common::MissionView>()->description;
    // Fixes one size for all the measurements, so that texts of different length are compared on
    // the same terms.
    label.SetFontSize(Common::Style::SmallestText);
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetCurrentLanguage(language);
        // Goes through the whole configuration, not just the four missions on view.
        for (const MissionConfig& config : MissionsManager::Instance()->MissionConfigs()) {
            label.SetText(config.LocalizedDescription());
            EXPECT_LE(label.PreferredWidth(), label.Owner().Size().x) << label.Text();
        }
    }
}

// One day whose end the midnight tests cross, with what should happen there.
struct Midnight {
    const char* name;
    /// The game starts a minute into this day.
    DateTime day;
    // The true length of the day, which is 23 or 25 when the clocks change. The check allows a
    // tenth of an hour, six minutes, which covers the minute already gone and the time spent
    // starting up.
    int hours;
    // Weeks run to the end of Sunday. Only then is the weekly mission replaced along with the
    // three daily ones.
    bool endsTheWeek;
};

// GoogleTest finds this by its name and uses the text as the suffix of the test's name, so each
// `name` has to be unique and made of letters, digits or underscores.
void PrintTo(const Midnight& midnight, std::ostream* stream) {
    *stream << midnight.name;
}

class MissionsMidnightTest : public MissionsTest, public testing::WithParamInterface<Midnight> {
protected:
    // The clock is set first because the seeds take their period from it. The ids are noted before
    // play, and one word is found so that the weekly mission has progress to keep or lose.
    MissionsMidnightTest() {
        SetCalendar(GetParam().day.AddMinutes(1));
        StartWith({{FindXWords}, {FindXVoyels}, {FinishXGames}, {FindXWords, 0, Week}});
        before = Ids();
        Play();
        FindAWord();
    }

    // The first mission is a daily one, so its remaining time runs to local midnight.
    Engine::Seconds UntilMidnight() const { return Visible().front()->RemainingTime(); }

    void ExpectANewDay() const {
        const std::vector<int> after = Ids();
        ASSERT_EQ(after.size(), before.size());
        // All but the last are daily, and none of them may be a mission from the day before, not
        // even in another position.
        EXPECT_THAT(std::vector(after.begin(), after.end() - 1),
                    testing::Each(testing::Not(testing::AnyOfArray(before))));
        EXPECT_EQ(after.back() != before.back(), GetParam().endsTheWeek);
        // The daily missions start from nothing. The weekly one keeps the word found before
        // midnight unless its week has ended too.
        EXPECT_THAT(Values(), ElementsAre(0, 0, 0, GetParam().endsTheWeek ? 0 : 1));
        EXPECT_EQ(Visible().front()->State().StartDateTime, GetParam().day.AddDays(1));
    }

    // As a member it is set up before the constructor's body runs, so the local dates there are
    // converted in this zone.
    TimeZone zone{TimeZone::CentralEurope};
    std::vector<int> before;
};

TEST_P(MissionsMidnightTest, WithABoardOpen) {
    EXPECT_NEAR(UntilMidnight() / 1h, GetParam().hours, 0.1);
    // Stops two seconds short to show that nothing changes early. The four seconds of waiting then
    // cross midnight with the board still open.
    driver.Skip(UntilMidnight() - 2s);
    EXPECT_EQ(Ids(), before);
    Wait(4);
    ExpectANewDay();

    // Those that stayed and those that are new both count the rest of the board, and count it once.
    const auto weekly = Visible().back();
    SolveBoard();
    // A weekly mission that stayed counts every word on the board, including the one found before
    // midnight. After a Sunday its place is held by a new mission, which gains 1 from the solved
    // board.
    EXPECT_EQ(weekly->GetValue(), GetParam().endsTheWeek ? 1 : GameManager::Instance()->Board()->GetFoundWordsAmount());
    WaitForPopup("ProgressionToRewardsPopup");
}

TEST_P(MissionsMidnightTest, WithTheGameClosed) {
    // The remaining time is read while the game still runs, and the extra minute puts the next
    // launch safely into the new day.
    Restart(Ending::Quit, UntilMidnight() + 1min);
    ExpectANewDay();
}

// Both clock changes fall on a Sunday and so end the week as well. The weekday is the one case in
// which the weekly mission survives.
INSTANTIATE_TEST_SUITE_P(, MissionsMidnightTest,
                         testing::Values(Midnight{"Weekday", {2024, 3, 5}, 24, false},
                                         Midnight{"Sunday", {2024, 3, 10}, 24, true},
                                         Midnight{"ClocksGoForward", {2024, 3, 31}, 23, true},
                                         Midnight{"ClocksGoBack", {2024, 10, 27}, 25, true}),
                         testing::PrintToStringParamName());

TEST_F(MissionsTest, PausingLeavesOneReminderThatARestartClears) {
    const TimeZone zone(TimeZone::CentralEurope);
    SetLanguage("fr");
    StartWith({{FindXWords}, {UseXFans}, {UseXHints}});
    // Reminders are scheduled as the game goes to the background. Coming back at once lets the
    // test go on and pause again.
    const auto pause = [this] {
        driver.Minimise();
        driver.Restore();
    };
    Wait(1);
    pause();
    // A second pause must replace the first one's reminder, not add another.
    pause();
    EXPECT_THAT(ReminderTimes(), ElementsAre("05 14:00 📅 Vos missions du jour vous attendent !"));

    // With a mission begun but none finished, there is nothing to remind the player of.
    Visible()[0]->SetTo(1);
    pause();
    EXPECT_THAT(ReminderTimes(), IsEmpty());
    Visible()[0]->SetTo(Done);
    pause();
    EXPECT_THAT(ReminderTimes(), ElementsAre(testing::StartsWith("05 20:00 Oups")));
    // Two of the three are now finished, which changes both the hour and the text of the reminder.
    Visible()[1]->SetTo(Done);
    pause();
    EXPECT_THAT(ReminderTimes(), ElementsAre(testing::StartsWith("05 21:00 Vous y êtes presque")));

    Restart();
    Wait(1);
    EXPECT_THAT(ReminderTimes(), IsEmpty());
}

TEST_F(MissionsTest, AnOlderSaveGetsALifeCycleThatADeveloperCanEdit) {
    namespace LifeCycle = Common::CurrentUserLifeCycleManager;
    StartAtLevel(25);
    EXPECT_EQ(LifeCycle::GetCurrent().appLaunchCount, 3);
    EXPECT_EQ(LifeCycle::GetCurrent().playedDayCount, 3);
    // One ended game for each level below 25.
    EXPECT_EQ(LifeCycle::GetCurrent().GetEndedGameCount("Adventure"), 24);

    // The test adds the button itself, and the handler attached to it opens the popup.
    Common::Kit::PrimaryButton(*Common::UIManager::Root(), "Edit")
        .object.Add<Common::UserLifeCycleCheatButtonHandler>();
    Tap("Edit");
    WaitForPopup("UserLifeCyclePopup");
    Shot("life-cycle");
    const auto popup = Common::UIManager::Popups().back().As<Common::UserLifeCyclePopup>();
    // This is not a number, so the old count of 3 has to stay, while the valid entry in the other
    // field is still taken over.
    popup->appLaunchCountText->SetText("many");
    popup->endedGameCountsText->SetText("40");
    Tap("Validate");
    EXPECT_EQ(LifeCycle::GetCurrent().appLaunchCount, 3);
    EXPECT_EQ(LifeCycle::GetCurrent().GetEndedGameCount("Adventure"), 40);
}

}  // namespace
}  // namespace Vellamir::Testing
