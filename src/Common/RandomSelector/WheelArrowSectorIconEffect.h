#pragma once

#include <optional>
#include <vector>

#include "Common/RandomSelector/UIAnnulusSectorWheel.h"
#include "Common/Services/InitializationState.h"
#include "Common/System/Range.h"
#include "Engine/Math/Curve.h"

namespace Vellamir::Common {

/// Tints the sectors that an arrow points near, and enlarges their first children. The arrow turns in the wheel's
/// space.
class WheelArrowSectorIconEffect final : public Engine::Component {
public:
    Engine::Handle<UIAnnulusSectorWheel> wheel;
    Engine::Handle<Engine::SceneObject> arrow;
    /// From far away to aligned.
    Range scaleRange{1, 1.2F};
    Engine::Curve scaleCurve = Engine::Curve::Linear(0, 0, 1, 1);
    /// Where the effect is full and where it is gone, as shares of half a sector's angle.
    Range scaleFromSectorArea{0, 1};
    Engine::Curve colorCurve = Engine::Curve::Linear(0, 0, 1, 0.5F);
    Engine::Color selectColor;

    bool IsActive() const { return IsEnabled(); }
    void SetIsActive(bool active) { SetEnabled(active); }

    Common::InitializationState InitializationState() const { return state_; }
    /// Records the sectors' colours, once.
    void Initialize();
    /// Has them recorded again. Sectors added since `Initialize` are left alone until then.
    void Reset();
    void UpdateSectors();

private:
    void OnFrame() override;

    std::vector<Engine::Color> sectorIndexesToInitialColors_;
    std::optional<float> cachedRotation_;
    Common::InitializationState state_ = Common::InitializationState::None;
};

}  // namespace Vellamir::Common
