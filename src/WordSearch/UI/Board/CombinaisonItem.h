#pragma once

#include "Engine/Scene/Component.h"
#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::Engine {
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Shows the name of a board modifier, such as "Blocks On The Grid".
class CombinaisonItem final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> title;
    BoardCombinaisonMode combinaisonMode = BoardCombinaisonMode::None;

    BoardCombinaisonMode CombinaisonMode() const { return combinaisonMode; }

private:
    void OnStarted() override;
};

}  // namespace Vellamir::WordSearch
