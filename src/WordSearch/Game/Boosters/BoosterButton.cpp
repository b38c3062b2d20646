/*
 * Shows, enables and introduces a booster's button according to the player's level. The level
 * comes from the booster's tutorial step, which both the unlocking and the first-time hint look
 * up. The hint waits for the game screen, lifts the button, opens a popup and saves the tutorial
 * as completed once that closes. `isIntroducing_` makes sure that only one of two ends, the
 * popup's closing or the button's removal, cleans up.
 */
#include "WordSearch/Game/Boosters/BoosterButton.h"

#include "Common/Cheat/CheatButton.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Format.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Game/Boosters/BoosterFtuePopup.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Tutorial/HighlightTools.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/Widgets/ButtonEnablable.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::UIManager;

bool HasGameScreenOpenedOrGone() {
    const auto screen = UIManager::TryGetScreen<GameScreen>();
    // A missing screen ends the wait as well; the caller looks again and gives up.
    return !screen || screen->CurrentState() == Common::UIState::Opened;
}

}  // namespace

Handle<Engine::Button> BoosterButton::Button() const {
    return Get<Engine::Button>();
}

const BoosterTutorialStepConfig& BoosterButton::GetCurrentTutoStep() const {
    return BoosterTutorialConfig::Instance().StepOf(boosterType);
}

void BoosterButton::SetActiveIfUnlocked(bool wantToBeActive) {
    const int unlockLevel = GetCurrentTutoStep().level;
    // The level only matters in the adventure: a booster of level 4 is too early there at level 3,
    // but not in other modes.
    const bool isTooEarly =
        UserDatas::Level() < unlockLevel && GameManager::Instance()->LevelMode() == LevelMode::Adventure;
    const bool canBeActive = !isTooEarly || Common::CheatButton::CheatIsActive();
    EngineLog::Info(Format("Booster {0}: wantToBeActive {1}, unlockLevel {2}, canBeActive {3}", boosterType,
                           wantToBeActive, unlockLevel, canBeActive));

    const auto enablable = Get<ButtonEnablable>();
    if (!enablable) return EngineLog::Warning("ButtonEnablable component is null");
    isUnlocked_ = canBeActive && wantToBeActive;
    enablable->SetInteractable(isUnlocked_);
    // Shown by level alone, so an unlocked booster that is not wanted now stays visible but cannot
    // be pressed.
    enablable->Show(canBeActive);
}

Task<> BoosterButton::PlayTutoIfNecessary() {
    const BoosterTutorialStepConfig& step = GetCurrentTutoStep();
    return PlayTutoIfNecessary(step, step.level);
}

// Takes the step by value, so that the coroutine holds its own copy while it is suspended.
Task<> BoosterButton::PlayTutoIfNecessary(BoosterTutorialStepConfig step, int unlockLevel) {
    // Only the exact level counts: a player already on level 5 no longer gets the hint of level 4.
    if (unlockLevel != UserDatas::Level() || UserDatas::IsBoosterTutoCompleted(boosterType)) co_return;

    co_await PollUntil(HasGameScreenOpenedOrGone, std::chrono::milliseconds(300),
                       Common::ApplicationPlayToken::Token());
    // Only a press ends the hint, so it must not start unless there can be one.
    const auto screen = UIManager::TryGetScreen<GameScreen>();
    if (!IsAlive() || !screen || !Owner().IsWithin(screen->Owner()) || !Button()->AcceptsInput()) co_return;

    DoActionBeforeOpenFTUEPopup();
    HighlightTools::ShowUIElement(Owner(), BoosterFtuePopup::HighlightOrder);
    ftuePopup_ = UIManager::AddPopup<BoosterFtuePopup>().Init(*Button(), step);
    // Set before the wait, so that a removal while the popup is open finds something to end.
    isIntroducing_ = true;
    co_await ftuePopup_->OpenAndWaitClose();
    // False when `OnRemoved` came first; an interrupted hint is then not saved as completed.
    if (EndIntroduction()) UserDatas::SetBoosterTutoComplete(boosterType);
}

bool BoosterButton::EndIntroduction() {
    if (!std::exchange(isIntroducing_, false)) return false;
    HighlightTools::HideAllHighlightedElements();
    ftuePopup_ = {};
    return true;
}

void BoosterButton::OnRemoved() {
    // Copied first, because `EndIntroduction` clears the handle.
    const auto popup = ftuePopup_;
    if (EndIntroduction() && popup) popup->DirectClose();
}

}  // namespace Vellamir::WordSearch
