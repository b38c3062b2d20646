/*
 * Turns the wheel so that the chosen sector comes to rest at angle 0, then waits for the UI
 * element to leave. GetFullAngle works out the final rotation from the sector's own angle, the
 * direction and the number of turns.
 */
#include "Common/RandomSelector/WheelSelectorAnimator.h"

#include "Common/Math/MathTools.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

using namespace Engine;

Task<> WheelSelectorAnimator::AnimToSelectedAsync(int sectorIndex, CancellationToken token) {
    constexpr float SpinSeconds = 4;
    if (isRotating_) throw Error("Is already rotating");
    // The index is checked by this lookup before isRotating_ is set, so a bad one throws without
    // leaving the wheel marked as turning.
    const float fullAngle = GetFullAngle(sectorIndex);
    focusedItemImage->SetSprite(wheel->GetSectorAt(sectorIndex).Owner().GetInChildren<Image>()->GetSprite());

    // An earlier spin's full turns are dropped, so that this one makes its own.
    SceneObject& disc = wheel->Owner();
    disc.SetRotation(std::fmod(disc.Rotation(), 360.0F));
    isRotating_ = true;
    co_await Tweens::Rotate(disc, fullAngle, SpinSeconds).Finished();
    // The flag covers the turn alone and is already down during the wait below.
    isRotating_ = false;

    if (animator) animator->SetBool(FocusSelectionHash, true);
    co_await PollUntil([this] { return IsElementLeaving(); }, std::chrono::milliseconds(300), token);
}

float WheelSelectorAnimator::GetFullAngle(int sectorIndex) const {
    const float angle = GetAngleForSector(sectorIndex);
    const float turns = static_cast<float>(minTurn) * 360;
    switch (rotateDirection) {
        // For a sector at 90 degrees and 3 turns this gives 1350, and clockwise gives -1170;
        // adding the sector's 90 makes whole turns of both. Sector 0 goes round 4 times here, but
        // 3 times clockwise.
        case ClockDirection::Counterclockwise: return 360 - angle + turns;
        case ClockDirection::Clockwise: return -turns - angle;
    }
    throw NotImplementedError("rotateDirection not handled");
}

float WheelSelectorAnimator::GetAngleForSector(int sectorIndex) const {
    return MathTools::PositiveModulo(wheel->GetSectorAt(sectorIndex).Owner().Rotation(), 360.0F);
}

// A closing can be over between two polls.
bool WheelSelectorAnimator::IsElementLeaving() const {
    return !uiElement || uiElement->CurrentState() == UIState::Closing || uiElement->CurrentState() == UIState::Closed;
}

}  // namespace Vellamir::Common
