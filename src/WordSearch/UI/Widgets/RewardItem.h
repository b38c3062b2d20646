#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class Reward;

/// A reward's picture and amount.
class RewardItem final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> amount;
    Engine::Handle<Engine::Image> image;

    void Set(const Reward& reward);
};

}  // namespace Vellamir::WordSearch
