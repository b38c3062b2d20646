#pragma once

#include "Common/System/Range.h"
#include "Engine/Math/Curve.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::WordSearch {

enum class CurrencyMovement { FromPositions = 0, InCircle = 1, Normal = 2, Fast = 3, Single = 4 };

/// How the items of one kind of flight move. Times are in seconds, each item draws its own value from a range, and
/// curves run over 0..1.
class CurrencyMovementSettings final : public Engine::Asset {
public:
    WordSearch::CurrencyMovement CurrencyMovement = WordSearch::CurrencyMovement::FromPositions;

    /// From half its size.
    bool NeedToScaleUpOnStart = false;
    float ScaleUpOnStartDuration = 0;

    /// Scatters the items upwards and sideways before they fly.
    bool NeedStartingExplosion = false;
    Common::Range ExplosionDuration{0.15F, 0.2F};
    Common::Range ExplosionRadius{0.4F, 0.8F};
    Engine::Curve ExplosionCurve;
    float PauseDurationAfterExplosion = 0;

    Common::Range TimeToSpawnRange{0.1F, 0.5F};
    float PauseDurationBeforeMovement = 0;
    /// In thousands of units a second.
    Common::Range Speed{0.8F, 1.2F};

    /// The detours of the path. Their forces multiply the item's explosion, or 1 without one.
    Engine::Curve MoveYCurve;
    Common::Range MoveYCurveForceRange{0, 6};
    Engine::Curve MoveXCurve;
    Common::Range MoveXCurveForceRange{0, 6};
    float MoveCurveForceDeceleration = 0.2F;

    bool NeedScaleOnMovementAnimation = true;
    Engine::Curve ScaleInMovementCurve;
    bool NeedFadeInAnimation = true;
    float FadeInAndOutDuration = 0.3F;

    /// The wallet's shake at each arrival, in degrees; 0 for none.
    float PunchRotationForce = 10;
    int PunchRotationVibrato = 5;
    int PunchRotationElasticity = 1;
    float PunchRotationDuration = 1;
};

}  // namespace Vellamir::WordSearch
