#pragma once

#include <string>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Shows the amount of one kind of reward.
class RewardView : public Engine::Component {
public:
    Engine::Handle<Engine::Label> description;

    virtual void UpdateView(std::string newDescription) { description->SetText(std::move(newDescription)); }
};

/// The same for a reward whose picture varies.
class RewardViewWithImage final : public RewardView {
public:
    Engine::Handle<Engine::Image> image;

    using RewardView::UpdateView;
    void UpdateView(std::string newDescription, Engine::Sprite sprite) {
        image->SetSprite(std::move(sprite));
        UpdateView(std::move(newDescription));
    }
};

}  // namespace Vellamir::WordSearch
