/*
 * Runs the game from level 21 and checks what the top bar shows after each request: its buttons,
 * its coins wallet, its score and its clock. Most layout changes are given a wait before the
 * check, while the checks that follow a call directly demand that the call itself has done the
 * work. Coin flights return a task, and the bar must be back in its former layout or state around
 * the end of that task. The later tests follow neighbours of the bar: the background, the stars
 * that fly to the wallet, and the board timer that the collections popup holds.
 */
#include "Common/Colors/ColorPalette.h"
#include "Common/Timing/Timer.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Text/Localization.h"
#include "JourneyTest.h"
#include "WordSearch/CurrencyWallet/CurrencyWallet.h"
#include "WordSearch/Datas/Rewards/BackgroundReward.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/UI/Scenery/Backdrop.h"
#include "WordSearch/UI/Scenery/Background.h"
#include "WordSearch/UI/TopBar/TimerProgressView.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using Engine::Task;

class TopBarTest : public JourneyTest {
protected:
    void SetUp() override {
        StartAtLevel(21);
        // With no star yet, a lesson would open over the board.
        Consumables::SetAmount(Consumable::Star, 1);
        Wait(0.5);
    }

    // Looked up on each call and dereferenced unchecked, so it may be used only once the game has
    // started.
    static TopBar& Bar() { return *TopBar::Instance(); }
    static bool ShowsCoins() { return Bar().CoinsWallet->IsActiveAndEnabled(); }

    // Joins the names that can be tapped, in the fixed order of the list and each with a space
    // after it. Two buttons give "Pause Collections " with its last space, and none gives an empty
    // string.
    static std::string Buttons() {
        std::string names;
        for (const std::string name : {"Settings", "Back", "Pause", "Collections"}) {
            if (CanTap(name)) names += name + " ";
        }
        return names;
    }
};

TEST_F(TopBarTest, EachLayoutKeepsItsOwnButtonsAndTheLastRequestWins) {
    const std::pair<void (TopBar::*)(), const char*> layouts[] = {
        {&TopBar::HideAndShowBackTopBar, "Back "},        {&TopBar::HideAndShowPauseTopBar, "Pause Collections "},
        {&TopBar::HideAndShowCoinsRewardTopBar, ""},      {&TopBar::HideAndShowMainTopBar, "Settings Collections "},
        {&TopBar::ShowPauseTopBar, "Pause Collections "},
    };
    for (const auto& [request, buttons] : layouts) {
        // Each round starts with dead buttons and a score request that gets no time to play out.
        // The layout under test must therefore revive the buttons, bring the coins back and win
        // over the request just before it.
        Bar().DisableButtonsInteractivity();
        Bar().HideAndShowScoreTopBar(0);
        (Bar().*request)();
        Wait(1);
        EXPECT_EQ(Buttons(), buttons);
        EXPECT_TRUE(ShowsCoins());
    }

    Bar().Hide();
    Wait(1);
    EXPECT_EQ(Buttons(), "");
    EXPECT_FALSE(GameState::IsInputLocked());
}

TEST_F(TopBarTest, TheScoreFollowsTheLanguageAndMakesWayForCoins) {
    Bar().HideAndShowScoreTopBar(12345);
    Bar().SetCurrentScore(1500);
    Bar().ShowTimer();
    // 65.4 seconds are one minute and five seconds, hence the 1:05 expected below.
    Bar().Timer()->UpdateProgress(0.3F, 65.4F);
    Wait(1);
    EXPECT_TRUE(Shows("1 500 pts"));
    EXPECT_TRUE(Shows("1:05"));
    // No wait follows, so labels already on screen must change with the language.
    Engine::Localization::SetCurrentLanguageCode("fr");
    EXPECT_TRUE(Shows("Record : 12 345"));
    Shot("top-bar-score");

    const Task<> flight = Bar().CreateCoinsAt(10, {540, 900});
    // Asked right after the call, so the score has to give way before the first coin has moved.
    EXPECT_TRUE(ShowsCoins());
    EXPECT_FALSE(Shows("pts"));
    WaitUntil([&] { return flight.IsCompleted(); });
    EXPECT_FALSE(ShowsCoins());
    EXPECT_TRUE(Shows("pts"));

    // A layout that arrives in mid-flight is the one to go back to.
    const Task<> overtaken = Bar().CreateCoinsAt(10, {540, 900});
    Bar().HideAndShowBackTopBar();
    WaitUntil([&] { return overtaken.IsCompleted(); });
    EXPECT_TRUE(ShowsCoins());
    EXPECT_FALSE(Shows("pts"));
}

TEST_F(TopBarTest, AClosedBarOpensForCoinsAndClosesAgain) {
    Bar().Hide();
    // Lets the bar finish closing, so that the flight starts from a closed bar and has to open it.
    Wait(0.5);
    const Task<> flight = Bar().CreateCoinsAt(10, {540, 900});
    Wait(0.5);
    EXPECT_EQ(Bar().CurrentState(), Common::UIState::Opened);
    WaitUntil([&] { return flight.IsCompleted(); });
    // The bar closes after the flight, not with it, and gets half a second for that.
    Wait(0.5);
    EXPECT_EQ(Bar().CurrentState(), Common::UIState::Closed);
}

TEST_F(TopBarTest, TheClockBouncesLateAndSparinglyAndInitLevelsIt) {
    TimerProgressView& clock = *Bar().Timer();
    // Tells whether an update sets off a bounce. It first waits out a whole tween, or the scale
    // left by the bounce before could pass for a new one, and then looks 0.1 seconds into the new
    // one.
    const auto bouncesAt = [&](float ratio, float secondsLeft) {
        Wait(clock.timeIconTweenDuration);
        clock.UpdateProgress(ratio, secondsLeft);
        Wait(0.1);
        return clock.timeIconBackground->Scale().x > 1;
    };
    Bar().ShowTimer();
    clock.Init();
    // At 0.79 the clock is still, and at 0.8 with 20 seconds left it bounces. 18.1 seconds is only
    // 1.9 after that bounce, so nothing happens; at 18 the gap is 2 and it bounces again.
    EXPECT_FALSE(bouncesAt(0.79F, 21));
    EXPECT_TRUE(bouncesAt(0.8F, 20));
    EXPECT_FALSE(bouncesAt(0.81F, 18.1F));
    EXPECT_TRUE(bouncesAt(0.82F, 18));

    // The last bounce is still under way here, so Init has to stop it and reset scale and rotation
    // at once.
    clock.Init();
    EXPECT_EQ(clock.timeIconBackground->Scale().x, 1);
    EXPECT_EQ(clock.timeIconBackground->Rotation(), 0);
}

TEST_F(TopBarTest, BoardsHaveTheNewestBackgroundBelowThePlayersLevel) {
    Background& scenery = *Background::Instance();
    // Levels 20 and 21 lie on either side of a change of background. The loop must end on 21,
    // because the board opened below is expected to have the ocean.
    for (const auto& [level, id] : {std::pair{1, "BG_default"}, {20, "BG_meadow"}, {21, "BG_ocean"}}) {
        UserDatas::SetLevel(level);
        EXPECT_EQ(scenery.GetLastUnlockedBackgroundID(), id);
    }

    // A copy, since the palette itself changes once the board opens.
    const auto menuColors = BackdropPalette()->colors;
    Tap("Play");
    WaitForScreen("GameScreen");
    EXPECT_EQ(UserDatas::BackgroundID(), "BG_ocean");
    // The former picture still covers the new one as the screen opens, and must be switched off
    // two seconds later.
    EXPECT_EQ(scenery.foreground->GetSprite().Name(), "backgrounds/default");
    Wait(2);
    EXPECT_FALSE(scenery.foreground->IsEnabled());
    EXPECT_NE(BackdropPalette()->colors, menuColors);
}

TEST_F(TopBarTest, TheStarsOfASolvedBoardLandInTheWallet) {
    Tap("Play");
    WaitForScreen("GameScreen");
    SolveBoard();
    WaitUntil([] { return Bar().StarsWallet->Owner().Find("Star(Clone)").Get() != nullptr; });
    Wait(0.5);
    Shot("top-bar-stars");
    EXPECT_GT(Amount("Star"), 1);
    // The label may lag behind the amount, which has already grown, so it gets a wait of its own.
    WaitUntil([] { return Shows(std::to_string(Amount("Star")) + "/20"); }, 2);
}

TEST_F(TopBarTest, CollectionsHoldTheClockAndNeverRestartThatOfABoardThatWasLeft) {
    const auto game = GameManager::Instance();
    game->debugTimeLimitedGlobalMode = true;
    const auto elapsed = [game] { return game->CurrentTimer()->ElapsedSeconds(); };
    // Checks that the timer stands still for a second while the popup is open, then returns how
    // far it has moved by a second after closing. A board in play must give more than 0.5, and one
    // that was left exactly 0.
    const auto visitCollections = [&] {
        Tap("Collections");
        WaitForPopup("CollectionsPopup");
        const auto before = elapsed();
        Wait(1);
        EXPECT_EQ(elapsed(), before);
        Tap("Close");
        Wait(1);
        return elapsed() - before;
    };
    Tap("Play");
    // There may be no timer until the board has begun, so it is tested before elapsed reads
    // through it.
    WaitUntil([&] { return game->CurrentTimer() && elapsed() > 0; });
    Shot("top-bar-board");
    EXPECT_GT(visitCollections(), 0.5);

    game->QuitBoard();
    WaitForScreen("MenuScreen");
    EXPECT_EQ(visitCollections(), 0);
}

}  // namespace
}  // namespace Vellamir::Testing
