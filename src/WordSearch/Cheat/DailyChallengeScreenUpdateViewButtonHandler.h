#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Makes the button of its object redraw the daily challenge's screen. It changes colour when a chain debug button has
/// made that worthwhile.
class DailyChallengeScreenUpdateViewButtonHandler final : public Engine::Component {
public:
    Engine::Color colorOnUsefull{0, 1, 0, 1};

private:
    void OnStarted() override;
    void Button_OnClick();
    void Tint(Engine::Color color) const;

    Engine::Color initialColor_;
};

/// A wrench that unfolds the chain debug buttons and the one above. It shows only in the cheat mode.
void AddDailyChainTools(Engine::SceneObject& screen);

}  // namespace Vellamir::WordSearch
