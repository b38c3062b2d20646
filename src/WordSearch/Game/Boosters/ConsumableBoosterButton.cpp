/*
 * Keeps a booster button's labels in step with the player's stock and coin balance. Activation
 * caches the price, and later refreshes compare the balance with that cached value rather than
 * asking for the price again. The hook before the tutorial popup may turn the label to "Free", and
 * the end of the tutorial turns it back to a count.
 */
#include "WordSearch/Game/Boosters/ConsumableBoosterButton.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Layout.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

using namespace Engine;

int BoosterCost(BoosterType type) {
    return type == BoosterType::HINT ? GameSettings::HintCost() : GameSettings::FanCost();
}

void ConsumableBoosterButton::OnActivated() {
    boosterCost_ = BoosterCost(boosterType);
    UpdateCostAndQuantity(false);
}

void ConsumableBoosterButton::UpdateCostAndQuantity(bool playTuto) {
    const int owned = boosterType == BoosterType::HINT ? UserDatas::Hint() : UserDatas::Fan();
    if (playTuto) {
        quantityText->SetTerm("Free");
    } else {
        quantityText->SetText(std::to_string(owned));
        quantityContainer->SetActive(owned != 0);
    }

    // With none owned and a price of 50, a balance of 50 shows the cost and 49 shows the advert
    // icon.
    const bool mustBeBought = !playTuto && owned == 0;
    const bool isAffordable = UserDatas::Coin() >= boosterCost_;
    if (costContainer) costContainer->SetActive(mustBeBought && isAffordable);
    if (AdsIcon) AdsIcon->SetActive(mustBeBought && !isAffordable);
    Layout::Flush();
}

Task<> ConsumableBoosterButton::PlayTutoIfNecessary(BoosterTutorialStepConfig step, int unlockLevel) {
    co_await BoosterButton::PlayTutoIfNecessary(std::move(step), unlockLevel);
    // The button may have been destroyed during the wait.
    if (IsAlive()) UpdateCostAndQuantity(false);
}

void ConsumableBoosterButton::DoActionBeforeOpenFTUEPopup() {
    // The first use is a gift in the adventure only.
    UpdateCostAndQuantity(GameManager::Instance()->LevelMode() == LevelMode::Adventure);
}

}  // namespace Vellamir::WordSearch
