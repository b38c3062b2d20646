#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Beside the `Background`: blends the backdrop's gradient to the colours of the screen that is up. Boards take those
/// of the current background.
class BackdropTint final : public Engine::Component {
private:
    void OnCreated() override;
    void Follow(float seconds);

    std::vector<Engine::Color> target_;
    Engine::Tween blend_;
};

}  // namespace Vellamir::WordSearch
