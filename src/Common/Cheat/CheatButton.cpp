/*
 * Keeps the cheat flag in the save and announces its changes through one event per run. Taps feed
 * a sliding window of times that can switch the flag on but not off.
 */
#include "Common/Cheat/CheatButton.h"

#include <utility>

#include "Common/Saves/SaveManager.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {
namespace {

struct State {
    Engine::Event<> updated;
};

}  // namespace

bool CheatButton::CheatIsActive() {
    return SaveManager::GetBool(CHEAT_IS_ACTIVE_KEY);
}

void CheatButton::SetCheatIsActive(bool active) {
    // Keeps repeated taps on an active cheat mode from writing the save or raising the event
    // again.
    if (active == CheatIsActive()) return;
    SaveManager::SetBool(CHEAT_IS_ACTIVE_KEY, active);
    CheatIsActiveUpdated().Raise();
}

Engine::Event<>& CheatButton::CheatIsActiveUpdated() {
    return Engine::PerRun<State>().updated;
}

void CheatButton::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    clickTimes_.push_back(Engine::Time::SinceStart());
    while (nClick > 0 && std::cmp_greater(clickTimes_.size(), nClick)) clickTimes_.pop_front();
    if (std::cmp_less(clickTimes_.size(), nClick)) return;
    // With the default 10 taps and 2 seconds, taps 0.2 seconds apart span 9 gaps, or 1.8 seconds,
    // and pass; at 0.25 they span 2.25 and fail.
    if (clickTimes_.back() - clickTimes_.front() <= delay) SetCheatIsActive(true);
}

}  // namespace Vellamir::Common
