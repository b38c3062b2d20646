#pragma once

#include "Common/UI/Kit/Box.h"
#include "WordSearch/CurrencyWallet/CurrencyWallet.h"

namespace Vellamir::WordSearch {

/// The glass pills of the top bar. Coins fly as `Normal`, stars as `Fast`.
CurrencyWallet& AddCoinsWallet(Engine::SceneObject& parent, const Common::Kit::Box& box);
CurrencyWallet& AddStarsWallet(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
