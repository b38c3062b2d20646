#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The label of an amount.
class AmountIndicator final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> text;

    void SetAmount(int amount);
    void SetAmount(std::string amount);
};

}  // namespace Vellamir::WordSearch
