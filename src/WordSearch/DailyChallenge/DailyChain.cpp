/*
 * Moves the day views from the look they last had to the chain's present states, and has new wins
 * paid on the way. Initialize loads the shown states from the save and draws them without
 * animation; PlayAnim runs it first, compares them with the chain, updates each day and saves the
 * result. previousChainElementsState_ links these steps: SetChainElementState both compares with
 * it and brings it up to date. HasUnshownWin makes a like comparison from the save alone, so it
 * needs no view.
 */
#include "WordSearch/DailyChallenge/DailyChain.h"

#include <utility>

#include "Common/Saves/SaveManager.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Particles/ParticleEffect.h"
#include "WordSearch/DailyChallenge/ChainElement.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using Common::ChainState;
using Common::ChallengeState;
using Common::SaveManager;

namespace {

Common::ChainStateManager& Chain() {
    return DailyChallengeScreen::ChainStateManager();
}

std::vector<ChallengeState> CurrentStates() {
    std::vector<ChallengeState> states;
    states.reserve(Chain().NChallenge());
    for (int index = 0; index < Chain().NChallenge(); ++index) states.push_back(Chain().GetChallengeStateAt(index));
    return states;
}

/// A day that was never shown appears as it is, except that a win is yet to be shown, and paid.
std::vector<ChallengeState> LoadShownStates() {
    auto shown = SaveManager::TryGetArray<ChallengeState>(DailyChain::PREVIOUS_CHAIN_ELEMENTS_STATE_KEY)
                     .value_or(std::vector<ChallengeState>());
    // Fills in the days beyond the saved list. Calling a won day Started makes it differ from the
    // chain, which is what triggers its animation and its coins.
    for (int index = static_cast<int>(shown.size()); index < Chain().NChallenge(); ++index) {
        const ChallengeState state = Chain().GetChallengeStateAt(index);
        shown.push_back(state == ChallengeState::Succeeded ? ChallengeState::Started : state);
    }
    shown.resize(Chain().NChallenge());
    return shown;
}

}  // namespace

void DailyChain::Initialize() {
    if (initializationState_ != Common::InitializationState::None) return;
    // Checked before the state changes, so a mismatch throws again on the next call. The loops
    // below rely on it, as they index chainElements by challenge.
    if (std::ssize(chainElements) != Chain().NChallenge()) {
        throw Error(
            "The number of chain elements do not match the number of challenges. Action: Check the chainElements list "
            "or the remove config");
    }
    initializationState_ = Common::InitializationState::IsInitializing;
    previousChainState_ = static_cast<ChainState>(UserDatas::DailyPreviousChainState());
    previousChainElementsState_ = LoadShownStates();

    for (int index = 0; index < Chain().NChallenge(); ++index) {
        ChainElement& element = *chainElements[index];
        const ChallengeState shown = previousChainElementsState_[index];
        element.SetDay(index + 1);
        // The available look is worked out from three facts: the day was last shown as None, the
        // chain was last shown as NewChallenge, and this is the current day.
        if (shown == ChallengeState::None && previousChainState_ == ChainState::NewChallenge &&
            index == Chain().CurrentChallengeIndex()) {
            element.GoToAvailableState(false);
        } else {
            element.SetState(shown, false);
        }
    }
    initializationState_ = Common::InitializationState::Initialized;
}

void DailyChain::PlayAnim() {
    Initialize();
    // The days count too: from one win to the next, the chain's own state may be the same.
    if (previousChainState_ == Chain().ChainState() && previousChainElementsState_ == CurrentStates()) return;

    for (int index = 0; index < Chain().NChallenge(); ++index) SetChainElementState(*chainElements[index], index);
    // The loop above has paid the new wins and updated the list. Without this save, the next visit
    // would find the same wins unshown and pay them again.
    previousChainState_ = Chain().ChainState();
    UserDatas::SetDailyPreviousChainState(static_cast<int>(previousChainState_));
    SaveManager::SetArray(PREVIOUS_CHAIN_ELEMENTS_STATE_KEY, previousChainElementsState_);
    SaveManager::Save();
}

bool DailyChain::HasUnshownWin() {
    const std::vector<ChallengeState> shown = LoadShownStates();
    for (int index = 0; index < Chain().NChallenge(); ++index) {
        const ChallengeState state = Chain().GetChallengeStateAt(index);
        if (state == ChallengeState::Succeeded && shown[index] != state) return true;
    }
    return false;
}

void DailyChain::ForgetShownWins() {
    // This view still starts from the check marks, and turns them back into gifts.
    Initialize();
    // Only the saved list is cleared, not previousChainElementsState_, so PlayAnim can still see
    // the change. Initialize has to come first, since it reads the list that is overwritten here.
    SaveManager::SetArray(PREVIOUS_CHAIN_ELEMENTS_STATE_KEY, std::vector(chainElements.size(), ChallengeState::None));
}

void DailyChain::SetChainElementState(ChainElement& element, int index) {
    const ChallengeState state = Chain().GetChallengeStateAt(index);
    // The exchange stores the new state and returns the old one, so a second call with the same
    // state finds no change and pays nothing.
    const bool changed = std::exchange(previousChainElementsState_[index], state) != state;
    const bool isWon = state == ChallengeState::Succeeded;
    if (isWon && changed) element.GetReward();

    if (Chain().ChainState() == ChainState::NewChallenge && index == Chain().CurrentChallengeIndex()) {
        element.GoToAvailableState(true);
    } else if (isWon && index + 1 == Chain().NChallenge()) {
        PlayFinalAnim(element);
    } else {
        element.SetState(state, changed);
    }
}

// Waits for the last day to show its win, then makes the days jump one after another. With five
// days and the default fields the jumps start at 0, 0.07, 0.14, 0.21 and 0.28 seconds, and they
// overlap, as each lasts 0.55.
Routine DailyChain::PlayFinalAnim(Handle<ChainElement> element) {
    co_await element->SetState(ChallengeState::Succeeded, true);

    const Tween wave = Tween::Sequence(*this);
    float start = 0;
    for (const Handle<ChainElement>& each : chainElements) {
        const Tween jump = Tweens::PunchPosition(each->Owner(), Vector2(0, elementJumpHeight), elementJumpDuration,
                                                 {.vibrato = 1, .elasticity = 0});
        wave.Insert(start, jump.SetEase(Ease::InOutCubic));
        start += delayBetweenJumps;
    }
    // By now start is one delay past the last jump. Taking that off, 0.35 - 0.07 = 0.28, sets off
    // the fireworks just as the last day jumps.
    wave.InsertCallback(start - delayBetweenJumps, [this] { fireworks->Play(); }).SetLoops(nLoops);
}

}  // namespace Vellamir::WordSearch
