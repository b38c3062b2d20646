/*
 * Blends each sector between its recorded colour and selectColor, and scales its first child, by
 * the angle between sector and arrow. OnFrame does this only when the arrow has turned, and calls
 * Initialize first, because the blend needs the colours from before any tint.
 */
#include "Common/RandomSelector/WheelArrowSectorIconEffect.h"

#include <utility>

#include "Common/System/ColorTools.h"

namespace Vellamir::Common {

using namespace Engine;

void WheelArrowSectorIconEffect::Initialize() {
    if (state_ != InitializationState::None) return;
    state_ = InitializationState::IsInitializing;
    for (int index = 0; index < wheel->NSector(); ++index) {
        sectorIndexesToInitialColors_.push_back(wheel->GetSectorAt(index).GetColor());
    }
    UpdateSectors();
    state_ = InitializationState::Initialized;
}

void WheelArrowSectorIconEffect::Reset() {
    sectorIndexesToInitialColors_.clear();
    state_ = InitializationState::None;
}

void WheelArrowSectorIconEffect::UpdateSectors() {
    // The wheel may have grown or shrunk since the colours were recorded, so only indices that
    // both lists have are touched.
    const int count = std::min(wheel->NSector(), static_cast<int>(sectorIndexesToInitialColors_.size()));
    for (int index = 0; index < count; ++index) {
        UIAnnulusSector& sector = wheel->GetSectorAt(index);
        // With 8 sectors half a sector is 22.5 degrees. Under the default ranges and curves, an
        // arrow 11.25 degrees off gives a strength of 0.5 and a scale of 1.1.
        const float gone = sector.angle / 2 * scaleFromSectorArea.end;
        const float full = sector.angle / 2 * scaleFromSectorArea.start;
        const float distance = AngleBetween(sector.Owner().Rotation(), arrow->Rotation());

        sector.SetColor(ColorTools::RemapClampedWithCurve(distance, gone, full, sectorIndexesToInitialColors_[index],
                                                          selectColor, colorCurve));
        if (sector.Owner().Children().empty()) continue;
        const float strength = scaleCurve.Evaluate(InverseLerp(gone, full, distance));
        sector.Owner().Children().front()->SetScale(scaleRange.LerpUnclamped(strength));
    }
}

void WheelArrowSectorIconEffect::OnFrame() {
    // The cached rotation starts empty, which equals no angle, so the first frame gets past this
    // check.
    if (std::exchange(cachedRotation_, arrow->Rotation()) == arrow->Rotation()) return;
    Initialize();
    UpdateSectors();
}

}  // namespace Vellamir::Common
