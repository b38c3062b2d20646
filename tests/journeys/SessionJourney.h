/*
 * Lets a journey read the live game beside the on-screen driving it inherits. A test opens a board
 * with PlayLevel, then mixes taps from the base class with the accessors here. These look up the
 * game, board, grid and timer afresh on a call and hold no state of their own, so they follow a
 * change of level. They dereference what they get without a check, so a board has to be open
 * first.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Timing/Timer.h"
#include "Common/UI/Screens/UIManager.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {

/// A journey that looks into the board in play.
class SessionJourney : public JourneyTest {
protected:
    // The first levels of each kind.
    static constexpr int PlainLevel = 6;
    static constexpr int StarLevel = 7;
    static constexpr int SecretLevel = 10;
    static constexpr int OneWordLevel = 13;
    static constexpr int TimedLevel = 21;
    static constexpr int TimedWordLevel = 27;
    static constexpr int NonListedLevel = 33;

    static WordSearch::GameManager& Game() { return *WordSearch::GameManager::Instance(); }
    static WordSearch::CharacterGrid& Grid() {
        return *Common::UIManager::GetScreen<WordSearch::GameScreen>().CharacterGrid();
    }
    static Driving::BoardState Board() { return GameState::Board().value(); }
    static int WordsFound() { return Game().Board()->GetFoundWordsAmount(); }
    static float SecondsLeft() { return Game().CurrentTimer()->RemainingSeconds(); }
    // With no word of that type the search ends at the size of the list, and at() throws instead
    // of reading past it.
    static Driving::WordState WordOfType(const std::string& type) {
        const auto words = Board().words;
        return words.at(std::ranges::find(words, type, &Driving::WordState::type) - words.begin());
    }

    void PlayLevel(int level) {
        StartWithAStar(level);
        Play();
    }

    /// From the menu, until the letters have settled.
    void Play() {
        OpenBoard();
        Wait(2);
    }

    void WaitForLevel(int level) {
        // The first check matters between levels, when there may be no board and Board() would
        // throw.
        WaitUntil([&] { return GameState::Board() && Board().id == "Level " + std::to_string(level); });
        WaitForScreen("GameScreen");
    }

    void BeAwayFor(std::chrono::minutes time) {
        driver.Minimise();
        driver.Skip(time);
        driver.Restore();
        Wait(1);
    }

    /// Lets the timer run, in long frames, until that much is left.
    void RunTimerDownTo(float seconds) {
        // A frame can overshoot by up to its own length: from 1.1 with a target of 1 it stops near
        // 0.85. The cap of 2000 frames, 500 seconds, turns a stopped timer into a failed assertion
        // instead of an endless loop.
        for (int frame = 0; frame < 2000 && SecondsLeft() > seconds; ++frame) driver.Skip(Engine::Seconds(0.25));
        ASSERT_LE(SecondsLeft(), seconds);
    }
};

}  // namespace Vellamir::Testing
