#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The heading of a run of levels.
class WorldContainer final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> worldName;
    Engine::Handle<Engine::Label> levels;

    void Setup(std::string world, int minLevel, int maxLevel);
};

}  // namespace Vellamir::WordSearch
