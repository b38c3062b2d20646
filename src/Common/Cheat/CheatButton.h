#pragma once

#include <deque>

#include "Engine/Core/Event.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// The hidden way into the cheat mode: a quick series of taps on its object.
class CheatButton final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static constexpr const char* CHEAT_IS_ACTIVE_KEY = "cheatIsActive";

    /// The last `nClick` taps must fall within `delay` seconds.
    int nClick = 10;
    float delay = 2;

    /// Kept in the save.
    static bool CheatIsActive();
    static void SetCheatIsActive(bool active);
    /// Raised only by a change.
    static Engine::Event<>& CheatIsActiveUpdated();

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    std::deque<double> clickTimes_;
};

}  // namespace Vellamir::Common
