#pragma once

#include "Common/UI/Kit/Box.h"
#include "WordSearch/CurrencyWallet/CurrencyWallet.h"

namespace Vellamir::WordSearch {

class StarsInWordListCounter;

/// A wallet whose stars land on the next free slot of the word list.
class StarsInWordListCurrencyWallet final : public CurrencyWallet {
public:
    Engine::Handle<StarsInWordListCounter> starsCounter;

    Engine::Handle<StarsInWordListCounter> StarsCounter() const { return starsCounter; }

    Engine::Task<> CreateCurrencyItemsAt(int currencyItemAmount, Engine::Vector2 fromPosition,
                                         CurrencyMovement movementSettings,
                                         std::function<void()> disableOriginCurrencies = {}) override;
    Engine::Task<> CreateCurrencyItemInCircle(int currencyItemsAmount, Engine::Vector2 center,
                                              Common::Range currencyLocalScaleRange, float radius) override;
    void CreateCurrencyItemsFromPositions(const std::vector<Engine::Vector2>& points) override;

private:
    void AimAtNextSlot();
};

/// A row of five slots, 52 wide each, that starts at the box's left. It flies one star at a time, as `Single`.
StarsInWordListCurrencyWallet& AddStarsInWordListWallet(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
