#pragma once

#include "Common/RandomSelector/RandomSelectorInterfaces.h"
#include "Common/RandomSelector/UIAnnulusSectorWheel.h"
#include "Common/UI/Screens/AnimatedUIElement.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::Common {

enum class ClockDirection { Clockwise = 0, Counterclockwise = 1 };

/// Spins a wheel until the chosen sector lies where sector 0 began.
class WheelSelectorAnimator final : public Engine::Component, public IRandomSelectorAnimator {
public:
    static constexpr Engine::AnimatorId FocusSelectionHash{"FocusSelection"};

    /// The element whose closing ends the animation.
    Engine::Handle<AnimatedUIElement> uiElement;
    /// Shows the chosen sector's icon.
    Engine::Handle<Engine::Image> focusedItemImage;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<UIAnnulusSectorWheel> wheel;
    ClockDirection rotateDirection = ClockDirection::Clockwise;
    /// Full turns before it lands.
    int minTurn = 3;

    /// Spins, sets "FocusSelection", and completes once the element closes or is gone. Fails while the wheel turns.
    Engine::Task<> AnimToSelectedAsync(int sectorIndex, Engine::CancellationToken token) override;

    float GetFullAngle(int sectorIndex) const;
    /// From 0 to 360.
    float GetAngleForSector(int sectorIndex) const;

private:
    bool IsElementLeaving() const;

    bool isRotating_ = false;
};

}  // namespace Vellamir::Common
