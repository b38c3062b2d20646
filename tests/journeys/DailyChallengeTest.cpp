/*
 * Plays the daily challenge: a chain of five boards, one a day, each opening at seven in the
 * morning, with coins for a win and a chest at the end. The fixture writes the configuration and
 * the saved chain before the start, then goes from the menu to the daily screen, to the board and
 * back. Days pass either by a restart that takes up the time or by a skip while the game runs.
 * Many tests stop at an awkward moment, such as an opening screen or a running launch, and check
 * that neither coins nor progress are lost or given twice. Log messages that a test provokes are
 * taken from the log and often counted.
 */
#include <algorithm>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/NotificationTools/AndroidNotificationWrapper.h"
#include "Common/NotificationTools/NotificationsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Text/Localization.h"
#include "JourneyTest.h"
#include "WordSearch/DailyChallenge/DailyBoardRecipe.h"
#include "WordSearch/DailyChallenge/DailyChain.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "WordSearch/UI/Menu/MenuScreen.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using Common::ChainState;
using Common::SaveManager;
using Engine::DateTime;

class DailyChallengeTest : public JourneyTest {
protected:
    // The built-in chain is the default; a test that wants another calls SetChainConfig again
    // before it starts the game.
    DailyChallengeTest() { SetChainConfig(Common::LocalConfigData().dailyChallengeChain); }
    // A board with blocks gets them as it starts, and says so.
    ~DailyChallengeTest() override { log.Take("adding automatically"); }

    static Common::ChainStateManager& Chain() { return DailyChallengeScreen::ChainStateManager(); }
    // Counts from the midnight before the current moment: at 10:00 on the 5th it gives 07:00 on
    // the 6th, and so it does at 03:00 on the 5th. After a jump in time it has to be asked again.
    static DateTime TomorrowAtSeven() { return DateTime::Today().AddDays(1).AddHours(7); }
    static long FoundWords() { return std::ranges::count(GameState::Board()->words, true, &Driving::WordState::found); }

    /// For a player who knows the mode, and whose chain is saved as `challenges`.
    void StartWithChain(const std::string& challenges) {
        UserDatas::SetIsFirstDaily(false);
        // In the saved list 2 is a won challenge, 1 a started one and 0 one not begun, so
        // "[2,2,2,2,0]" leaves the fifth to play. An empty list is a new chain.
        SaveManager::SetString("dailyChallengeChain.challenges", challenges);
        StartAtLevel(10);
    }

    void SetChainConfig(const std::string& json) {
        // The text is captured by value, so the change does not depend on the caller's string
        // still being there when it is applied.
        Configure([json] {
            const auto config = Common::LocalConfigManager::Instance()->ConfigData();
            config->dailyChallengeChain = json;
            // Its popup would cover the menu every morning.
            config->dailyGift = R"({"enable":false,"amounts":[1]})";
        });
    }

    void OpenDaily() {
        Tap("DailyChallenge");
        WaitForScreen("DailyChallengeScreen");
    }

    void Play(std::string_view button = "Play") {
        Tap(button);
        WaitForScreen("GameScreen");
    }

    /// Returns as the daily screen has opened, with its animation yet to play.
    void Win() {
        SolveBoard();
        WaitUntil([] {
            // The screen may not exist yet while the board closes, so it is looked up in the way
            // that allows for none.
            const auto screen = Common::UIManager::TryGetScreen<DailyChallengeScreen>();
            return screen && screen->CurrentState() == Common::UIState::Opened;
        });
    }

    // The time away is worked out from the game's clock at the call, so a test can name the moment
    // of return instead of a duration.
    void ComeBackAt(DateTime moment, Ending ending = Ending::Quit) { Restart(ending, moment - DateTime::Now()); }
};

// The sum is four wins at 100 and a chest of 500. Days 2 to 4 are left at different moments, and a
// gift lost or paid twice on the way would show in the later totals.
TEST_F(DailyChallengeTest, FiveDaysPay900CoinsAndThenANewChainBegins) {
    StartAtLevel(10);
    const int coins = Amount("Coin");
    Shot("daily-menu");

    // Day 1: the first win is announced, and the next day opens at seven and not before.
    OpenDaily();
    Wait(1);
    Shot("daily-new");
    Play();
    Win();
    WaitForPopup("DailyFTUEPopup");
    Shot("daily-first-win");
    Tap("Close");
    Wait(3);
    EXPECT_EQ(Amount("Coin"), coins + 100);
    EXPECT_TRUE(Shows("Level 10"));
    const DateTime opening = TomorrowAtSeven();
    // One minute before seven the challenge is still shut: the screen counts down, and its Play
    // button leads back to the menu instead of to a board.
    ComeBackAt(opening.AddMinutes(-1));
    EXPECT_TRUE(Shows("Day 1 completed!"));
    Shot("daily-menu-won");
    OpenDaily();
    EXPECT_TRUE(Shows("Next challenge in"));
    Tap("Play");
    WaitForScreen("MenuScreen");
    // Here the hour strikes with the game running in the menu, not during a restart.
    driver.Skip(opening - DateTime::Now());

    // Day 2: left for home, and continued after a restart.
    OpenDaily();
    Play();
    const Driving::BoardState second = GameState::Board().value();
    EXPECT_EQ(second.id, "challenge_2");
    FindWord(second.words.front().word);
    Tap("Pause");
    Tap("Home");
    WaitForScreen("DailyChallengeScreen");
    Restart();
    OpenDaily();
    EXPECT_TRUE(Shows("Continue"));
    Shot("daily-continue");
    Play();
    // The same letters show that the board was kept, and the one found word that the progress was
    // too.
    EXPECT_EQ(GameState::Board()->rows, second.rows);
    EXPECT_EQ(FoundWords(), 1);
    Win();
    Wait(3);
    Shot("daily-waiting");

    // Day 3: time runs out, and the same board is tried afresh. The game is quit before the gift has opened.
    ComeBackAt(TomorrowAtSeven());
    OpenDaily();
    Play();
    const Driving::BoardState third = GameState::Board().value();
    FindWord(third.words.front().word);
    // Nobody plays on, so the board's own timer has to run out; hence the long limit.
    WaitUntil([] { return HasPopup("GameOverPopup"); }, 200);
    Restart();
    EXPECT_EQ(Chain().ChainState(), ChainState::RetryChallenge);
    OpenDaily();
    Wait(1);
    Shot("daily-retry");
    Play();
    // A retry brings back the same letters but none of the found words, unlike the continued board
    // of day 2.
    EXPECT_EQ(GameState::Board()->rows, third.rows);
    EXPECT_EQ(FoundWords(), 0);
    Win();
    // Win returns before the gift has been shown, so this restart cuts it off. The 300 coins on
    // return are the three wins so far.
    ComeBackAt(TomorrowAtSeven());
    EXPECT_EQ(Amount("Coin"), coins + 300);

    // Day 4: killed at that same moment.
    OpenDaily();
    Play();
    Win();
    // Without the save of a normal quit, the win and its coins depend on what was already written.
    // The total of 900 at the end would miss them.
    ComeBackAt(TomorrowAtSeven(), Ending::Kill);

    // Day 5: the chest.
    OpenDaily();
    Play();
    Win();
    const auto fireworks = Common::UIManager::GetScreen<DailyChallengeScreen>().dailyChain->fireworks;
    WaitUntil([&] { return fireworks->IsPlaying(); });
    Wait(0.7);
    Shot("daily-chest");
    EXPECT_TRUE(Shows("New gifts in"));
    EXPECT_EQ(DailyChallengeScreen::GetTotalGamesPlayed(), 5);
    Restart();
    OpenDaily();
    // The chain is finished, but the next one waits for the morning, even after a restart.
    EXPECT_FALSE(Shows("Today’s challenge"));

    ComeBackAt(TomorrowAtSeven());
    OpenDaily();
    Wait(2);
    EXPECT_EQ(Chain().ChainState(), ChainState::NewChallenge);
    // The new chain moves the index from 0 to 1, while the count of games played stays at 5 until
    // one of its boards is played.
    EXPECT_EQ(UserDatas::DailyCurrentChainIndex(), 1);
    EXPECT_EQ(DailyChallengeScreen::GetTotalGamesPlayed(), 5);
    EXPECT_EQ(Amount("Coin"), coins + 900);
    Shot("daily-renewed");
}

TEST_F(DailyChallengeTest, WinsThroughTheShortcutArePaidThoughTheScreenWasNeverOpenedBetween) {
    SetLanguage("fr");
    StartWithChain("[]");
    const int coins = Amount("Coin");
    // Or the adventure board would open with a lesson on stars.
    Consumables::SetAmount(Consumable::Star, 1);
    for (const int day : {1, 2}) {
        if (day > 1) ComeBackAt(TomorrowAtSeven());
        Play();
        Wait(1);
        Shot("daily-shortcut-fr");
        Tap("DailyShortcut");
        // The adventure board is still there just after the tap, so only an id of the daily kind
        // ends the wait.
        WaitUntil([] { return GameState::Board() && GameState::Board()->id.starts_with("challenge"); });
        Win();
        // Read with no wait after the win: the coins are in the wallet once the daily screen is
        // open, before its animation has ended. The totals are 100 after day 1 and 200 after day
        // 2.
        EXPECT_EQ(Amount("Coin"), coins + 100 * day);
    }
    Wait(3);
    Shot("daily-waiting-fr");

    Tap("Back");
    WaitForScreen("MenuScreen");
    Play();
    Tap("DailyShortcut");
    WaitForPopup("DailyTimedMessagePopup");
    Shot("daily-countdown-fr");
    // Nothing is tapped here; the message has to go away by itself.
    WaitUntil([] { return GameState::Popups().empty(); }, 3);
}

TEST_F(DailyChallengeTest, QuittingWhileTheScreenOpensLosesNeitherTheChestNorTheNextChainsFirstGift) {
    // Stops in the gap between Opening and Opened. The coins are paid after it, as the unchanged
    // amount below shows, so the gift has to be made up for on the next visit.
    const auto quitWhileItOpens = [this](DateTime backAt) {
        WaitUntil([] {
            const auto screen = Common::UIManager::TryGetScreen<DailyChallengeScreen>();
            return screen && screen->CurrentState() == Common::UIState::Opening;
        });
        ComeBackAt(backAt);
    };
    // Tells the screen that the first four wins have been shown already. Wins it has not shown are
    // paid on opening, as the test of unseen wins below expects, and would blur the 500 for the
    // chest.
    SaveManager::SetString(DailyChain::PREVIOUS_CHAIN_ELEMENTS_STATE_KEY, "[2,2,2,2,0]");
    StartWithChain("[2,2,2,2,0]");
    const int coins = Amount("Coin");
    OpenDaily();
    Play();
    SolveBoard();
    quitWhileItOpens(TomorrowAtSeven());
    ASSERT_EQ(Amount("Coin"), coins);
    OpenDaily();
    EXPECT_EQ(Amount("Coin"), coins + 500);

    Tap("Back");
    Tap("DailyChallenge");
    quitWhileItOpens(DateTime::Now());
    ASSERT_EQ(Chain().ChainState(), ChainState::NewChallenge);
    // Launched straight from the menu, so the new chain's first board is won without a finished
    // visit to the daily screen. Its 100 coins on top of the chest make 600.
    DailyChallengeScreen::LaunchDailyChallenge();
    Win();
    EXPECT_EQ(Amount("Coin"), coins + 600);
}

TEST_F(DailyChallengeTest, PlayingOnAfterAGameOverCanStillWin) {
    StartWithChain("[2,2,2,2,0]");
    OpenDaily();
    Play();
    WaitUntil([] { return HasPopup("GameOverPopup"); }, 100);
    Tap("Restart");
    WaitForNoPopup();
    WaitForScreen("GameScreen");
    Win();
    // Four wins come from the save, and the fifth from the board restarted after the game over.
    EXPECT_EQ(Chain().NSucceededChallenge(), 5);
}

TEST_F(DailyChallengeTest, SeveralUnseenFirstWinsAreAnnouncedAndPaid) {
    SetLanguage("fr");
    // Written directly, because StartWithChain would mark the mode as known and the first-win
    // popup would not be due.
    SaveManager::SetString("dailyChallengeChain.challenges", "[2,2,0,0,0]");
    StartAtLevel(10);
    const int coins = Amount("Coin");
    OpenDaily();
    WaitForPopup("DailyFTUEPopup");
    Shot("daily-first-win-fr");
    Tap("Close");
    Wait(4);
    Shot("daily-new-fr");
    EXPECT_EQ(Amount("Coin"), coins + 200);
}

TEST_F(DailyChallengeTest, ALockedModeNamesItsLevelAndOpensNothing) {
    StartAtLevel(7);
    Shot("daily-menu-locked");
    Tap("OpenDaily");
    WaitForPopup("GameModeUnlockPopup");
    Shot("daily-locked");
    EXPECT_TRUE(Shows("Level 8"));
    EXPECT_EQ(GameState::Screen(), "MenuScreen");
}

TEST_F(DailyChallengeTest, AStartedChallengeWhoseBoardIsUnreadableGetsAnother) {
    // The chain says that a challenge has started, but its saved board cannot be parsed. A new
    // board has to take its place under the same number.
    SaveManager::SetString("dailyBoardConfig", "{broken");
    StartWithChain("[1,0,0,0,0]");
    OpenDaily();
    Play();
    EXPECT_EQ(GameState::Board()->id, "challenge_1");
    EXPECT_EQ(log.Take("There is no current board config"), 1);
    // Either wording of the parse failure will do, as long as it was logged.
    EXPECT_GT(log.Take("BoardConfig") + log.Take("parse error"), 0);
}

TEST_F(DailyChallengeTest, OneLaunchRunsAtATimeAndIsDroppedWithItsScreen) {
    StartWithChain("[]");
    OpenDaily();
    // The screen is replaced while the launch is under way. The launch has to finish without
    // opening a board and without marking the challenge as started.
    const Engine::Task<> first = DailyChallengeScreen::LaunchDailyChallenge();
    Common::UIManager::SetScreen<MenuScreen>();
    WaitUntil([&] { return first.IsCompleted(); });
    WaitForScreen("MenuScreen");
    EXPECT_EQ(Chain().ChainState(), ChainState::NewChallenge);

    int boards = 0;
    // Counts each screen that opens. The two requests may bring up one between them, and the four
    // seconds after it leave time for a late second one.
    const auto counting = Common::UIManager::ScreenOpened().Subscribe([&] { ++boards; });
    const Engine::Task<> launch = DailyChallengeScreen::LaunchDailyChallenge();
    EXPECT_TRUE(DailyChallengeScreen::LaunchDailyChallenge() == launch) << "A second request joins the first";
    WaitForScreen("GameScreen");
    Wait(4);
    // The handler refers to a local counter, so it has to be removed before the test returns.
    Common::UIManager::ScreenOpened().Unsubscribe(counting);
    EXPECT_EQ(boards, 1);
}

TEST_F(DailyChallengeTest, AClockSetBackBeforeTheChallengeOpenedStartsNothing) {
    StartWithChain("[]");
    // Wins the first challenge without playing it, then moves to 08:00 the next day, when the
    // second is open. Two hours back makes it 06:00, before the opening, so Play has to bring back
    // the countdown.
    Chain().StartCurrentChallenge("challenge_1");
    Chain().MarkCurrentChallengeAsSucceeded();
    driver.Skip(TomorrowAtSeven().AddHours(1) - DateTime::Now());

    OpenDaily();
    driver.Clock().SetUtcNow(driver.Clock().UtcNow() - std::chrono::hours(2));
    Tap("Play");
    Wait(4);
    EXPECT_EQ(Chain().ChainState(), ChainState::PendingNewChallenge);
    EXPECT_TRUE(Shows("Next challenge in"));
}

TEST_F(DailyChallengeTest, ThePlayButtonOutlivesAFailedGeneration) {
    // No word fits a single cell.
    SetChainConfig(
        R"({"basicCoinAmount":1,"finalCoinAmount":1,"dailyChallenges":[{"themeID":"68","nWord":1,"width":1,"height":1}]})");
    StartWithChain("[]");
    EXPECT_EQ(log.Take("(1 instead of 5)"), 1);
    OpenDaily();
    // The second round proves that the button came back to life after the first failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("Play");
        WaitUntil([&] { return log.Take(Engine::LogLevel::Exception, "") > 0; });
    }
    EXPECT_EQ(Chain().ChainState(), ChainState::NewChallenge);
}

TEST_F(DailyChallengeTest, AConfigurationWithoutChallengesHidesTheModeAndSparesTheGame) {
    SetChainConfig("{}");
    StartAtLevel(10);
    EXPECT_FALSE(CanTap("DailyChallenge"));
    EXPECT_EQ(log.Take("hiding DailyChallengeButton"), 1);
    Play();
    // Ended here and not by the fixture, so that what the shutdown logs can be taken as well. How
    // often the message comes is left open.
    driver.End();
    log.Take("dailyChallenges has not been set");
}

TEST_F(DailyChallengeTest, GapsInTheConfigurationAreFilledAndLoggedOnce) {
    SetChainConfig(
        R"({"finalCoinAmount":500,"dailyChallenges":[{"themeID":"none","mode":"MysteryWords"},{},{},{},{"themeID":"51","nWord":4,"width":9,"height":8},{},{}]})");
    StartAtLevel(10);
    DailyChallengeChainConfig config = DailyChallengeScreen::DailyChallengeChainConfig();
    EXPECT_EQ(log.Take("(7 instead of 5)"), 1);
    EXPECT_EQ(log.Take("basicCoinAmount is not defined on config, fallback to default value (25)"), 1);

    // This recipe is thrown away. Made twice, the pair shows that the unknown theme is logged each
    // time, but the missing size and word count just once.
    MakeDailyBoardRecipe(config, 0);
    config.basicCoinAmount = 30;
    const JSONBoardConfig first = MakeDailyBoardRecipe(config, 0).value();
    EXPECT_EQ(log.Take("Theme with id \"none\" not found"), 2);
    EXPECT_EQ(log.Take("Using fallback value: (10, 11)"), 1);
    EXPECT_EQ(log.Take("nWord has not been specified"), 1);
    // The reward ID does not simply repeat the configured amount: 30 coins come out as COINS_25,
    // and the final 500 as COINS_1000.
    EXPECT_EQ(first.rewardID, "COINS_25");
    // One letter count for each word of the mystery board, each from 3 to 5.
    EXPECT_THAT(first.lettersInMysteryWords, testing::AllOf(testing::SizeIs(config.dailyChallenges[0].nWord),
                                                            testing::Each(testing::AnyOf(3, 4, 5))));

    const JSONBoardConfig last = MakeDailyBoardRecipe(config, 4).value();
    EXPECT_EQ(last.rewardID, "COINS_1000");
    EXPECT_EQ(last.Words().size(), 4U);
    // Five challenges are kept out of the seven given, so index 5 is past the end and gives no
    // recipe.
    EXPECT_FALSE(MakeDailyBoardRecipe(config, 5));
    EXPECT_EQ(log.Take("out of config challenges"), 1);
}

TEST_F(DailyChallengeTest, NoThemeAndNoFallbackChallengeAreLoggedAndThePlayerIsNotStuck) {
    StartWithChain("[]");
    // Emptied after the start, so that the failure comes when Play asks for a board.
    ThemesConfig::Instance()->ParseConfig({.content = "[]"});
    OpenDaily();
    Tap("Play");
    EXPECT_EQ(log.Take(Engine::LogLevel::Error, "There is no theme"), 1);
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_EQ(Chain().ChainState(), ChainState::NewChallenge);

    GameSettings::Instance().missingChallengeFallback = {};
    // Even with no fallback to copy, the list is filled up to the length asked for, so callers can
    // index all six.
    EXPECT_EQ(DailyChallengeChainConfig::Load(6).dailyChallenges.size(), 6U);
    EXPECT_EQ(log.Take(Engine::LogLevel::Error, "There is no fallback challenge"), 1);
    EXPECT_EQ(log.Take("(5 instead of 6)"), 1);
}

TEST_F(DailyChallengeTest, TheFirstBoardCanBeSolvedInEveryLanguage) {
    StartWithChain("[]");
    for (const auto& [language, subtitle] :
         {std::pair{"en", "BIRTHDAY"}, {"fr", "ANNIVERSAIRE"}, {"es", "CUMPLEAÑOS"}, {"pt", "ANIVERSÁRIO"}}) {
        SCOPED_TRACE(language);
        Engine::Localization::SetCurrentLanguageCode(language);
        // Each language needs a first board, but the win of the one before has moved the chain on
        // and completed the introduction. Both are put back before the launch.
        Chain().ResetChain();
        UserDatas::SetDailyFTUEState(GameModesFTUEState::TODO);
        DailyChallengeScreen::LaunchDailyChallenge();
        WaitForScreen("GameScreen");
        Wait(1.5);
        Shot(std::string("daily-first-board-") + language);
        EXPECT_TRUE(Shows(subtitle));
        const Driving::BoardState board = GameState::Board().value();
        EXPECT_EQ(board.rows.size(), 8U);
        EXPECT_EQ(board.words.size(), 8U);
        Win();
        EXPECT_EQ(UserDatas::DailyFTUEState(), GameModesFTUEState::COMPLETED);
    }
}

TEST_F(DailyChallengeTest, EveryPauseReplacesTheOneReminderAndAStartClearsIt) {
    using Common::Notifications::Android::AndroidNotificationWrapper;
    const auto reminders = [] {
        std::vector<std::string> bodies;
        for (const auto& each : Common::Notifications::NotificationsManager::GetAllScheduledNotifications()) {
            // Just the repeating notifications are reminders; others are left out of the count.
            // The cast is to a reference, so a notification of another type would throw.
            if (!dynamic_cast<AndroidNotificationWrapper&>(*each).RepeatInterval()) continue;
            EXPECT_EQ(each->FireTime(), TomorrowAtSeven());
            bodies.push_back(each->Body());
        }
        return bodies;
    };
    StartWithChain("[]");
    for (const auto& [state, body] :
         {std::pair{ChainState::NewChallenge, "A new challenge is available!"},
          {ChainState::RetryChallenge, "Please don't leave us hanging..."},
          {ChainState::ChainCompletedPendingAction, "A new wheel is available! Come check it out!"}}) {
        // Forces the state, pauses and resumes. Exactly one body each time means that the new
        // reminder replaced the old one, and pausing must leave the state as it was.
        Chain().ForceState(state);
        driver.Minimise();
        EXPECT_THAT(reminders(), testing::ElementsAre(body));
        driver.Restore();
        EXPECT_EQ(Chain().ChainState(), state);
    }
    Restart();
    EXPECT_THAT(reminders(), testing::IsEmpty());
}

}  // namespace
}  // namespace Vellamir::Testing
