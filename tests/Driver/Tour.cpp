/*
 * Lists the stops of a tour in order, each with a function that drives a Journey on from where the
 * stop before left it. A stop therefore often begins by closing the last popup or leaving the last
 * screen, and stops cannot be reordered or dropped without changing the taps of the next.
 */
#include "Driver/Tour.h"

#include "Common/Saves/SaveManager.h"
#include "Driver/Journey.h"

namespace Vellamir::Testing {
namespace {

/// Taps the buttons in turn, which leads to the screen or popup of that type.
TourStop Via(std::string name, std::vector<std::string> buttons, std::string type) {
    // The closure owns its strings, as it runs long after Via has returned.
    return {std::move(name), [taps = std::move(buttons), goal = std::move(type)](Journey& journey) {
                for (const std::string& button : taps) journey.Tap(button);
                // The ending of the name alone picks the wait: "GameScreen" waits for a screen,
                // "PausePopup" for a popup.
                if (goal.ends_with("Screen")) {
                    journey.WaitForScreen(goal);
                } else {
                    journey.WaitForPopup(goal);
                }
            }};
}

void Launch(Journey& journey) {
    // Enough to have been told about stars, and far from the next unlock.
    Common::SaveManager::SetInt("star", 1);
    journey.StartAtLevel(LargestLevel);
}

void ScrollToTheEnd(Journey& journey) {
    // Twelve drags of 300 units make 3600 in all.
    for (int flick = 0; flick < 12; ++flick) {
        journey.driver.Drag({540, 1500}, {540, 1200});
        journey.Wait(0.5);
    }
}

void Solve(Journey& journey) {
    journey.SolveBoard();
    journey.WaitForPopup("ProgressionToRewardsPopup");
}

}  // namespace

std::vector<TourStop> Tour() {
    return {
        {"Launch", Launch},
        Via("Settings", {"Settings"}, "SettingsPopup"),
        Via("Collections", {"Close", "Collections"}, "CollectionsPopup"),
        Via("Daily", {"Close", "DailyChallenge"}, "DailyChallengeScreen"),
        Via("Themes", {"Back", "Themes"}, "ThemesScreen"),
        {"ThemesScrolled", ScrollToTheEnd},
        Via("Genius", {"Back", "Genius"}, "GeniusScreen"),
        Via("Menu", {"Back"}, "MenuScreen"),
        Via("Board", {"Play"}, "GameScreen"),
        Via("Pause", {"Pause"}, "PausePopup"),
        Via("Resumed", {"Continue"}, "GameScreen"),
        {"Reward", Solve},
    };
}

}  // namespace Vellamir::Testing
