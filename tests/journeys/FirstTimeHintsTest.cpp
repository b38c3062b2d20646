/*
 * Checks the hints that a player meets once: the popup that introduces a booster on a board, and
 * the pointer in the menu that leads to a game mode. Level and hint states go into the save before
 * the start, and they decide which hint is due. The booster tests go on to a board and look at its
 * buttons, the mode tests look for the pointer and at what can still be tapped. Most then break
 * off the hint or let it run out, to see whether it is shown again.
 */
#include "Common/Cheat/CheatButton.h"
#include "Common/Saves/SaveManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Scene/Stage.h"
#include "WordSearch/Game/Boosters/BoosterButton.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Genius/GeniusScreen.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Themes/ThemeButton.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "WordSearch/Tutorial/FTUEPopup.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using enum GameModesFTUEState;
using testing::ElementsAre;
using testing::Field;

// Compares a button by name alone, so its text and place do not matter.
auto Named(const char* name) {
    return Field(&Driving::ButtonState::name, name);
}

class BoosterHintsTest : public JourneyTest {
protected:
    /// As a player who has seen no booster's hint.
    void StartAt(int level) {
        // All of this has to be set before Start. The general tutorial and the lesson on stars
        // count as done, which leaves the boosters' hints as the ones due.
        UserDatas::SetLevel(level);
        UserDatas::SetTutoIsCompleted(true);
        UserDatas::SetTutoCollectionIsCompleted(true);
        Start();
    }

    void PlayLevel(int level) {
        StartAt(level);
        Tap("Play");
    }

    static bool HintButtonShows(std::string_view part) {
        // Asks for the part's own state, starting from the row of buttons so that another object
        // called Hint is not picked up. A board has to be on the screen.
        return Common::UIManager::Root()->Find("ButtonsArea")->Find("Hint")->Find(part)->IsActive();
    }
};

struct Unlock {
    BoosterType booster;
    const char* button;
    int level;
    const char* language;
};

class BoosterUnlockTest : public BoosterHintsTest, public testing::WithParamInterface<Unlock> {};

TEST_P(BoosterUnlockTest, ItsLevelIntroducesItForFree) {
    const auto [booster, button, level, language] = GetParam();
    SetLanguage(language);
    PlayLevel(level);
    WaitForPopup("BoosterFtuePopup");
    Shot(std::string("booster-") + button);
    // While the popup stands, the booster it introduces is the one button that a tap can reach.
    EXPECT_THAT(GameState::Buttons(), ElementsAre(Named(button)));
    const auto before = GameState::Consumables();

    Tap(button);
    WaitForNoPopup();
    Wait(4);
    EXPECT_TRUE(UserDatas::IsBoosterTutoCompleted(booster));
    // The use is a present, so the stock has to be the same after it.
    EXPECT_EQ(GameState::Consumables(), before);
    EXPECT_EQ(CanTap("Rotate"), level >= 4);
    // Fan must be missing on levels 2 and 4. On level 6 the line passes either way, because the
    // fan's own tap above has already proved it.
    EXPECT_TRUE(level >= 6 || !CanTap("Fan"));
}

// The last argument names each case after its button, so one can be run alone, for example by the
// ending /Hint. Such names have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterUnlockTest,
                         testing::Values(Unlock{BoosterType::HINT, "Hint", 2, "en"},
                                         Unlock{BoosterType::ROTATE, "Rotate", 4, "es"},
                                         Unlock{BoosterType::FAN, "Fan", 6, "fr"}),
                         [](const auto& test) { return test.param.button; });

TEST_F(BoosterHintsTest, AHintWhoseScreenGoesIsShownAgain) {
    PlayLevel(2);
    WaitForPopup("BoosterFtuePopup");
    EXPECT_TRUE(Shows("Free"));
    // The board is left with the popup still up. The popup has to go with its screen, and the hint
    // must not count as seen.
    GameManager::Instance()->QuitBoard();
    WaitForScreen("MenuScreen");
    WaitForNoPopup();
    EXPECT_FALSE(UserDatas::IsBoosterTutoCompleted(BoosterType::HINT));

    Tap("Play");
    WaitForPopup("BoosterFtuePopup");
    Tap("Hint");
    WaitUntil([] { return !Shows("Free"); });
}

TEST_F(BoosterHintsTest, OutsideTheAdventureAllAreThereAndNoneIsCalledFree) {
    StartAt(2);
    const auto level = LevelConfigsManager::Instance()->GetLevelConfig(5);
    // The player is on level 2, where the adventure offers just the hint. The board of level 5,
    // started in another mode, has to offer all three boosters.
    GameManager::Instance()->StartBoardWhenReady(level->GetBoardConfigAsync(), LevelMode::Themes);
    WaitForPopup("BoosterFtuePopup");
    EXPECT_FALSE(Shows("Free"));
    Tap("Hint");
    WaitUntil([] { return CanTap("Rotate") && CanTap("Fan"); });
}

TEST_F(BoosterHintsTest, AButtonThatCannotBePressedGetsNoHint) {
    PlayLevel(2);
    WaitUntil([] { return GameState::Board().has_value(); });
    // Makes sure that the popup has not opened yet; otherwise hiding the button would come too
    // late to prove anything.
    ASSERT_FALSE(HasPopup("BoosterFtuePopup"));
    Common::UIManager::GetScreen<GameScreen>().hintBoosterButton->Owner().SetActive(false);
    Wait(5);
    EXPECT_FALSE(HasPopup("BoosterFtuePopup"));
    EXPECT_FALSE(UserDatas::IsBoosterTutoCompleted(BoosterType::HINT));
}

TEST_F(BoosterHintsTest, TheCheatModeUnlocksThemEarlyAndAMissedHintStaysMissed) {
    Common::CheatButton::SetCheatIsActive(true);
    // Level 3 lies before the levels of Rotate and Fan, and after that of the hint, whose
    // introduction was missed and must not be made up for.
    PlayLevel(3);
    WaitUntil([] { return CanTap("Rotate") && CanTap("Fan"); });
    Wait(3);
    EXPECT_FALSE(HasPopup("BoosterFtuePopup"));
}

TEST_F(BoosterHintsTest, WithNoneLeftItShowsThePriceOrElseAnAdvert) {
    StartAtLevel(5);
    Consumables::SetAmount(Consumable::Hint, 0);
    // One coin short of the price: with 49 the button offers an advert, and the coin added below
    // makes 50, enough to show the cost instead.
    Consumables::SetAmount(Consumable::Coin, 49);
    Tap("Play");
    WaitForScreen("GameScreen");
    Wait(2);
    Shot("boosters-advert");
    EXPECT_FALSE(HintButtonShows("Quantity"));
    EXPECT_FALSE(HintButtonShows("Cost"));
    EXPECT_TRUE(HintButtonShows("Advert"));

    Consumables::Add(Consumable::Coin, 1, SourceType::Cheat, "test");
    Shot("boosters-price");
    EXPECT_TRUE(HintButtonShows("Cost"));
    EXPECT_FALSE(HintButtonShows("Advert"));
}

class ModeHintsTest : public JourneyTest {
protected:
    void StartWith(int level, GameModesFTUEState daily, GameModesFTUEState themes, GameModesFTUEState genius) {
        UserDatas::SetLevel(level);
        UserDatas::SetTutoIsCompleted(true);
        UserDatas::SetDailyFTUEState(daily);
        UserDatas::SetThemesFTUEState(themes);
        UserDatas::SetGeniusFTUEState(genius);
        Common::SaveManager::SetBool("MissionsUnlockPopup", true);
        Start();
        Wait(1);
    }

    static bool IsPointing() { return static_cast<bool>(Engine::Stage::FindFirst<FTUEPopup>()); }

    void ExpectPointerAt(const char* button) {
        WaitUntil(IsPointing);
        Wait(0.5);
        Shot(std::string("pointer-") + button);
        EXPECT_TRUE(CanTap(button));
        // Just the button pointed at may be pressed. When that is Play, none of these four may.
        for (const std::string_view other : {"Settings", "DailyChallenge", "Themes", "Genius"}) {
            EXPECT_EQ(CanTap(other), other == button) << other;
        }
    }
};

TEST_F(ModeHintsTest, TheDailyChallengeComesFirstAndATapBesideItEndsThePointer) {
    StartWith(30, TODO, TODO, TODO);
    ExpectPointerAt("DailyChallenge");
    driver.Tap({30, 1800});
    Wait(0.1);
    EXPECT_FALSE(IsPointing());
    EXPECT_TRUE(CanTap("Play"));
    // Dismissing the pointer is not the same as trying the mode, so the hint stays due.
    EXPECT_EQ(UserDatas::DailyFTUEState(), TODO);
}

TEST_F(ModeHintsTest, ThePointerNudgesAndLetsTheLoopSleepBetweenNudges) {
    StartWith(30, TODO, TODO, TODO);
    WaitUntil(IsPointing);
    Wait(2);  // The backdrop has faded in.
    const Engine::SceneObject& arrow = *Engine::Stage::FindFirst<FTUEPopup>()->arrow;
    // The arrow has two drawings, and the active one is the one to follow.
    const auto tip = [&] {
        const Engine::SceneObject& outside = *arrow.Find("Outside");
        return (outside.IsActive() ? outside : *arrow.Find("Inside")).WorldPosition();
    };

    int nudges = 0;
    Engine::Seconds asleep{};
    Engine::Seconds longestSleep{};
    bool moving = false;
    Engine::Vector2 last = tip();
    // At sixty frames a second this is twelve seconds. A nudge is counted when the tip goes from
    // rest to motion, so a long movement counts once. Any busy frame sets the sleep back to zero,
    // and one unbroken rest has to last more than 2.5 seconds.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        driver.Step();
        const bool moved = tip() != last;
        last = tip();
        nudges += moved && !moving ? 1 : 0;
        moving = moved;
        asleep = driver.IsIdle() ? asleep + Driving::Driver::FrameTime : Engine::Seconds::zero();
        longestSleep = std::max(longestSleep, asleep);
    }
    EXPECT_GE(nudges, 2);
    EXPECT_GT(longestSleep, Engine::Seconds(2.5));
}

TEST_F(ModeHintsTest, NothingPointsBeforeTheModesLevel) {
    // One level before the themes are pointed at, as the next test does on level 15.
    StartWith(14, COMPLETED, TODO, TODO);
    EXPECT_FALSE(IsPointing());
}

TEST_F(ModeHintsTest, TheThemesArePointedAtThenExplained) {
    SetLanguage("fr");
    StartWith(15, COMPLETED, TODO, TODO);
    ExpectPointerAt("Themes");
    Tap("Themes");
    WaitForScreen("ThemesScreen");
    WaitUntil([] { return Shows("Choisissez un thème qui"); });

    const Engine::SceneObject& bubble = *Engine::Stage::FindFirst<FTUEPopup>()->textContainer;
    // Taken as soon as the text shows. The bubble has to appear in its final place and not slide
    // there once laid out.
    const Engine::Vector2 place = bubble.WorldPosition();
    Wait(0.5);
    Shot("pointer-theme-tile");
    EXPECT_LT(glm::distance(bubble.WorldPosition(), place), 0.1F);
}

TEST_F(ModeHintsTest, ATileTappedAsTheScreenOpensKeepsItsSpinnerInSightWithoutTheHint) {
    SetLanguage("fr");
    StartWith(27, COMPLETED, TODO, TODO);
    WaitUntil(IsPointing);
    Tap("Themes");
    WaitUntil([] { return CanTap("Theme fruit"); });
    // Tapped the moment it can be, to get in before the tile's own hint.
    Tap("Theme fruit");
    const auto tiles = Common::UIManager::Root()->GetAllInChildren<ThemeButton>();
    const auto fruit =
        std::ranges::find(tiles, std::string("fruit"), [](const auto& tile) { return tile->Theme().id; });
    ASSERT_NE(fruit, tiles.end());
    const Engine::SceneObject& spinner = *(*fruit)->loadingIndicator;
    Wait(0.5);
    Shot("spinner-as-the-themes-open");
    // Read before the wait for the board, as the spinner belongs to the screen that the board
    // replaces.
    EXPECT_TRUE(spinner.IsActiveInScene());
    EXPECT_FALSE(IsPointing());
    WaitForScreen("GameScreen");
}

TEST_F(ModeHintsTest, TheGeniusModeIsPointedAtThenExplained) {
    StartWith(30, COMPLETED, DONE, TODO);
    ExpectPointerAt("Genius");
    Tap("Genius");
    WaitForScreen("GeniusScreen");
    WaitUntil([] { return Shows("Race the clock"); });
    Wait(0.5);
    Shot("pointer-genius-tile");
}

TEST_F(ModeHintsTest, TheClosingHintShowsOnceForFiveSeconds) {
    StartWith(30, COMPLETED, SKIPPED, COMPLETED);
    ExpectPointerAt("Play");
    // Showing the closing hint turns the skipped mode to DONE, while the completed one is left
    // alone. That is why the restart below shows no pointer.
    EXPECT_EQ(UserDatas::ThemesFTUEState(), DONE);
    EXPECT_EQ(UserDatas::GeniusFTUEState(), COMPLETED);
    // With the half second spent in ExpectPointerAt this makes about three seconds, and the next
    // wait brings it to five, when the hint has to be gone.
    Wait(2.5);
    EXPECT_TRUE(IsPointing());
    Wait(2);
    EXPECT_FALSE(IsPointing());

    Restart();
    Wait(1);
    EXPECT_FALSE(IsPointing());
}

TEST_F(ModeHintsTest, TheClosingHintsTimerDoesNothingOnceItHasGone) {
    StartWith(30, COMPLETED, COMPLETED, SKIPPED);
    WaitUntil(IsPointing);
    Tap("Play");
    WaitForScreen("GameScreen");
    // Longer than the five seconds of the hint, so its timer runs out after the popup has been
    // left behind.
    Wait(6);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST_F(ModeHintsTest, AListWithoutTilesGetsNoHint) {
    StartWith(30, COMPLETED, TODO, TODO);
    ThemesConfig::Instance()->ParseConfig({.content = "[]"});
    Tap("Themes");
    WaitForScreen("ThemesScreen");
    EXPECT_FALSE(IsPointing());

    Common::UIManager::SetScreen<GeniusScreen>();
    WaitForScreen("GeniusScreen");
    EXPECT_FALSE(IsPointing());
}

TEST_F(ModeHintsTest, TheGiftWaitsForTheClosingHintAndDoesNotFollowThePlayerToABoard) {
    const auto comeBackToBoth = [this] {
        // A shown hint has moved this state on, so it is set back to make the closing hint due
        // again. The day away makes a gift due as well, and the hint has to come first.
        UserDatas::SetThemesFTUEState(COMPLETED);
        Restart(Ending::Quit, std::chrono::hours(24));
        Wait(1);
        EXPECT_TRUE(IsPointing());
        EXPECT_FALSE(HasPopup("DailyGiftPopup"));
    };
    StartWith(14, COMPLETED, TODO, TODO);
    comeBackToBoth();
    driver.Tap({30, 1800});
    // The short limit means that the gift has to follow at once when the hint is dismissed.
    WaitUntil([] { return HasPopup("DailyGiftPopup"); }, 0.1);

    comeBackToBoth();
    Tap("Play");
    WaitForScreen("GameScreen");
    EXPECT_FALSE(HasPopup("DailyGiftPopup"));
}

}  // namespace
}  // namespace Vellamir::Testing
