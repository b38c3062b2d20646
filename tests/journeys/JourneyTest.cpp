/*
 * Steps that the menu and board tests share. Most tap an object by its name and then wait for the
 * screen that should follow, so that the test's next line meets the screen it expects. Each step
 * hands its caller on to the taps and waits beneath it.
 */
#include "journeys/JourneyTest.h"

#include <algorithm>

#include "Common/Configs/LocalConfigManager.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Stage.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Startup/GameScenes.h"
#include "WordSearch/Tutorial/FTUEPopup.h"

namespace Vellamir::Testing {

Common::LocalConfigData& JourneyTest::Config() {
    return *Common::LocalConfigManager::Instance()->ConfigData();
}

void JourneyTest::SwitchOffDailyGift() {
    Config().dailyGift = R"({"enable":false,"amounts":[1]})";
}

void JourneyTest::StartWithAStar(int level, Caller caller) {
    StartAtLevel(level, caller);
    WordSearch::Consumables::SetAmount(WordSearch::Consumable::Star, 1);
}

void JourneyTest::OpenMode(const std::string& mode, Caller caller) {
    Tap(mode, caller);
    WaitForScreen(mode + "Screen", caller);
}

void JourneyTest::OpenBoard(Caller caller) {
    Tap("Play", caller);
    WaitForScreen("GameScreen", caller);
}

void JourneyTest::FindAWord(Caller caller) {
    // Looks for the first word whose `found` is false. With none left the index equals the size,
    // and `at` throws.
    const auto words = GameState::Board().value().words;
    FindWord(words.at(std::ranges::find(words, false, &Driving::WordState::found) - words.begin()).word, caller);
}

void JourneyTest::GoHome(Caller caller) {
    Tap("Pause", caller);
    Tap("Home", caller);
    // Waits only for the board to be gone, whichever screen comes next.
    WaitUntil([] { return GameState::Screen() != "GameScreen"; }, Patience, caller);
}

bool JourneyTest::InGameScene() {
    return Engine::Scenes::ActiveIndex() == WordSearch::GameSceneIndex;
}

bool JourneyTest::IsPointing() {
    return static_cast<bool>(Engine::Stage::FindFirst<WordSearch::FTUEPopup>());
}

}  // namespace Vellamir::Testing
