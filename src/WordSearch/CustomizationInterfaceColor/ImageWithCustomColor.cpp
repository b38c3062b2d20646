/*
 * Keeps a list of the marked images and recolours them all in one call. An image joins the list
 * when it is activated, and entries whose handle has become null are dropped whenever the list is
 * fetched. Joining doesn't paint, so a new image keeps its colour until the next update or reset.
 */
#include "WordSearch/CustomizationInterfaceColor/ImageWithCustomColor.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Image.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {
namespace {

using Instances = std::vector<Engine::Handle<ImageWithCustomColor>>;

Instances& LiveInstances() {
    auto& instances = Engine::PerRun<Instances>();
    std::erase(instances, nullptr);
    return instances;
}

}  // namespace

void ImageWithCustomColor::UpdateAll() {
    for (const auto& instance : LiveInstances() | std::views::reverse) instance->UpdateWithCustomColor();
}

void ImageWithCustomColor::ResetAll() {
    for (const auto& instance : LiveInstances() | std::views::reverse) instance->UpdateWithInitialColor();
}

void ImageWithCustomColor::UpdateWithCustomColor() {
    Get<Engine::Image>()->SetColor(GameSettings::CustomInterfaceColorsSO().GetColorFromInterfaceColorId(
        UserDatas::CustomizationInterfaceColorId()));
}

void ImageWithCustomColor::UpdateWithInitialColor() {
    Get<Engine::Image>()->SetColor(GameSettings::CustomInterfaceColorsSO().InitialInterfaceColorGroup().color);
}

void ImageWithCustomColor::OnActivated() {
    Instances& instances = LiveInstances();
    // Activation can happen repeatedly, and without this search an image would be listed and
    // painted once for each. Deactivation removes nothing, so inactive images are recoloured too.
    if (std::ranges::find(instances, Engine::Handle(this)) == instances.end()) instances.emplace_back(this);
}

}  // namespace Vellamir::WordSearch
