/*
 * Drives the settings and pause popups as a player would, then checks the effect in the save, the
 * sound volumes, the clipboard or the running game. Tests start from the menu or from a paused
 * board with the developer tools switched on, and tap their way from there. Popups replace or
 * cover one another, so a test waits for the next one before it taps in it.
 */
#include "Common/Cheat/CheatButton.h"
#include "Common/Sounds/SoundsManager.h"
#include "Common/Timing/Timer.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Widgets/Toggle.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using Common::SoundOutput;
using WordSearch::GameManager;

class SettingsTest : public JourneyTest {
protected:
    void OpenSettings() {
        Tap("Settings");
        WaitForPopup("SettingsPopup");
    }

    // Leaves the pause popup open over a board of level 3. That lies below the first timed level,
    // so the debug flag goes on before Play, to give the board the running timer that
    // CopyingTheBoardEndsThePause watches.
    void PauseABoardWithTools() {
        Common::CheatButton::SetCheatIsActive(true);
        StartAtLevel(3);
        GameManager::Instance()->debugTimeLimitedGlobalMode = true;
        Tap("Play");
        WaitForScreen("GameScreen");
        Tap("Pause");
        WaitForPopup("PausePopup");
    }

    // Looks in the newest popup. One must be open and hold that name, since neither is checked
    // before use.
    static Engine::SceneObject& InPopup(std::string_view name) {
        return *Common::UIManager::Popups().back()->Owner().Find(name);
    }

    static float Volume(SoundOutput output) { return Common::SoundsManager::Instance().GetRatioVolume(output); }
};

TEST_F(SettingsTest, ASwitchIsSavedAsThePopupCloses) {
    SetLanguage("fr");
    StartAtLevel(3);
    OpenSettings();
    Tap("Music");
    Wait(0.5);
    Shot("settings-fr");
    Tap("Privacy");
    WaitForPopup("LegalPage");
    // This closes the legal page and uncovers the settings; the second Close below is the one that
    // saves.
    Tap("Close");
    WaitForPopup("SettingsPopup");
    Tap("Close");
    WaitForNoPopup();

    // Killing the game gives it no orderly exit to save in, so the silent music must come from the
    // save made as the popup closed.
    Restart(Ending::Kill);
    EXPECT_EQ(Volume(SoundOutput::Music), 0);
    EXPECT_EQ(Volume(SoundOutput::SFX), 1);
    OpenSettings();
    EXPECT_FALSE(InPopup("Music").Get<Engine::Toggle>()->IsOn());
    EXPECT_TRUE(InPopup("Sounds").Get<Engine::Toggle>()->IsOn());
}

TEST_F(SettingsTest, TenQuickTapsOnTheVersionBringTheDeveloperTools) {
    StartAtLevel(3);
    OpenSettings();
    const auto version = Driving::Point::FromWorld(InPopup("Version").WorldPosition());
    // Twelve taps exceed the ten needed, but at 0.3 seconds apart they are too slow to count. The
    // pause after them lets the last one lapse, so the nine quick taps that follow are one short
    // and the next single tap completes the ten.
    for (int tap = 0; tap < 12; ++tap) {
        driver.Tap(version);
        Wait(0.3);
    }
    Wait(2);
    for (int tap = 0; tap < 9; ++tap) driver.Tap(version);
    EXPECT_FALSE(CanTap("AddStars"));
    driver.Tap(version);

    const int hints = Amount("Hint");
    Tap("AddBoosters");
    EXPECT_EQ(Amount("Hint"), hints + 999);
    Shot("settings-tools");
    Tap("Language");
    Shot("settings-languages");
    Tap("Spanish");
    EXPECT_TRUE(Shows("Ajustes"));

    Tap("CopyBoard");
    WaitForPopup("MessagePopup");
    EXPECT_TRUE(Shows("You must be in game"));
    Tap("Ok");
    OpenSettings();
    Tap("HideTools");
    EXPECT_FALSE(CanTap("AddStars"));
}

TEST_F(SettingsTest, CopyingTheBoardEndsThePause) {
    PauseABoardWithTools();
    Shot("pause-tools");
    Tap("CopyBoard");
    WaitForPopup("MessagePopup");
    EXPECT_THAT(driver.Device().Clipboard(), testing::HasSubstr(GameState::Board()->words.at(0).word));
    Tap("Ok");
    const auto timer = GameManager::Instance()->CurrentTimer();
    // The starting value is captured once, as the lambda is made. Losing more than a second from
    // it shows that the timer runs again.
    WaitUntil([&, before = timer->RemainingSeconds()] { return timer->RemainingSeconds() < before - 1; });
}

TEST_F(SettingsTest, AChosenLevelBecomesTheCurrentOneOnlyOnRequest) {
    PauseABoardWithTools();
    Tap("Levels");
    WaitForPopup("LevelCheatPopup");
    Shot("level-picker");
    Tap("4");
    WaitUntil([] { return Shows("LEVEL 4"); });
    // The picked level is on the screen while the saved one is still 3. It moves to 5 below, after
    // SetAsCurrent was tapped before the choice.
    EXPECT_EQ(GameState::Level(), 3);

    Tap("Pause");
    Tap("Levels");
    Tap("SetAsCurrent");
    Tap("5");
    WaitUntil([] { return Shows("LEVEL 5"); });
    EXPECT_EQ(GameState::Level(), 5);
}

TEST_F(SettingsTest, TheChainToolsWinADayWhichARedrawShowsAndPays) {
    Common::CheatButton::SetCheatIsActive(true);
    WordSearch::UserDatas::SetIsFirstDaily(false);
    StartAtLevel(10);
    Tap("DailyChallenge");
    WaitForScreen("DailyChallengeScreen");
    Tap("ShowChainTools");
    Tap("StartDay");
    Tap("WinDay");
    Shot("chain-tools");
    // Winning the day pays nothing yet; the coins come with the redraw.
    EXPECT_EQ(Amount("Coin"), 0);
    Tap("Redraw");
    WaitUntil([] { return Amount("Coin") > 0; });
}

TEST_F(SettingsTest, AWipeDuringABoardLeavesAFreshInstallation) {
    PauseABoardWithTools();
    Tap("AddBoosters");
    Tap("WipeSave");
    // The wipe ends the game, and the steps below make sense only from there, hence the assertion.
    ASSERT_FALSE(driver.IsRunning());

    driver.Restart();
    // Read before Start, which opens level 1 and could store a new board in the same place.
    EXPECT_EQ(WordSearch::UserDatas::TryGetLevelBoardState(WordSearch::LevelMode::Adventure), nullptr);
    Start();
    EXPECT_EQ(GameState::Screen(), "GameScreen");
    EXPECT_EQ(GameState::Level(), 1);
    EXPECT_EQ(Amount("Hint"), 3);
    EXPECT_FALSE(Common::CheatButton::CheatIsActive());
}

}  // namespace
}  // namespace Vellamir::Testing
