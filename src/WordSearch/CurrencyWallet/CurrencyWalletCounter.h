#pragma once

#include "Engine/Scene/Component.h"
#include "WordSearch/Game/Consumables.h"

namespace Vellamir::Engine {
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class CounterIncrementation;

/// Shows how much of a consumable the player has. It reads the inventory only when asked to, so that the number rises
/// as the items land.
class CurrencyWalletCounter : public Engine::Component {
public:
    Engine::Handle<Engine::Label> currencyAmountText;
    Consumable consumable = Consumable::Coin;
    /// Optional: counts to the amount.
    Engine::Handle<CounterIncrementation> counterIncrementation;

    virtual void UpdateCurrencyAmountText();

protected:
    void OnStarted() override;

private:
    /// Until then there is no earlier amount to count from.
    bool hasStarted_ = false;
};

}  // namespace Vellamir::WordSearch
