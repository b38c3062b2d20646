#pragma once

#include "WordSearch/Game/Boosters/BoosterButton.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::WordSearch {

/// The button of a booster that is used up. It shows how many the player owns or, failing that, what one costs: coins,
/// or an advert.
class ConsumableBoosterButton final : public BoosterButton {
public:
    Engine::Handle<Engine::SceneObject> quantityContainer;
    Engine::Handle<Engine::Label> quantityText;
    // These two may be absent.
    Engine::Handle<Engine::SceneObject> costContainer;
    Engine::Handle<Engine::SceneObject> AdsIcon;

    /// With `playTuto`, it reads "Free".
    void UpdateCostAndQuantity(bool playTuto);

private:
    void OnActivated() override;
    Engine::Task<> PlayTutoIfNecessary(BoosterTutorialStepConfig step, int unlockLevel) override;
    void DoActionBeforeOpenFTUEPopup() override;

    int boosterCost_ = 0;
};

/// In coins; for the hint or the fan.
int BoosterCost(BoosterType type);

}  // namespace Vellamir::WordSearch
