#pragma once

#include <string>

#include "WordSearch/Tutorial/FTUEPopup.h"

/// Introduces the daily challenge, the themes and the genius mode, once each. A mode is due when the player has reached
/// its level and its state is `TODO`.
namespace Vellamir::WordSearch::GameModesFTUE {

int GetLevelForDailyFTUE();
int GetLevelForThemesFTUE();
int GetLevelForGeniusFTUE();
int MinFTUELevel();

/// Each points at the menu's button of a mode that is due, and says whether it did.
bool TryShowDailyChallengePopup(Engine::Button& button);
bool TryShowThemesPopup(Engine::Button& button);
bool TryShowGeniusPopup(Engine::Button& button);

/// The same, with a text, for the first tile on the mode's own screen.
bool TryShowThemesButton(Engine::Button& button);
bool TryShowGeniusButton(Engine::Button& button);

/// Points back at the adventure for five seconds, once, after the first themes or genius board. Gives the hint,
/// which is empty when there is none.
Engine::Handle<FTUEPopup> TryShowMainMenuPlay(Engine::Button& button);

/// Over the current screen.
FTUEPopup& ShowPopup(const std::string& message, Engine::Button& button, FTUEPopup::TextPosition textPosition,
                     FTUEPopup::ArrowPosition arrowPosition);
FTUEPopup& ShowPopupAndAutoClose(int delayMs, const std::string& message, Engine::Button& button,
                                 FTUEPopup::TextPosition textPosition, FTUEPopup::ArrowPosition arrowPosition);

}  // namespace Vellamir::WordSearch::GameModesFTUE
