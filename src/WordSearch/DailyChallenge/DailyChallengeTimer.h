#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Beside a `TimeSpanView`: counts down to the next daily challenge.
class DailyChallengeTimer final : public Engine::Component {
public:
    /// Starts the countdown.
    void Init();
};

/// A clock and the time left, for a row or a column.
DailyChallengeTimer& AddDailyChallengeTimer(Engine::SceneObject& parent, float textSize, Engine::Color color);

}  // namespace Vellamir::WordSearch
