/*
 * Builds a dark, touch-catching layer on its own object when created, and later switches the parts
 * it added.
 */
#include "Common/Ads/AdsBlockingLayer.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Raycaster.h"

namespace Vellamir::Common {

using namespace Engine;

void AdsBlockingLayer::OnCreated() {
    constexpr int SortingOrder = 1000;
    SceneObject& layer = Owner().Stretch();
    layer.Add<Canvas>().OverrideSorting(SortingOrder, SortingLayer::Highlight);
    layer.Add<Raycaster>();
    auto& image = layer.Add<Image>();
    image.SetColor(Color::Black().WithAlpha(0.5F));
    image.SetRaycastTarget(true);
}

void AdsBlockingLayer::SetEnabled(bool enabled) {
    // All three parts switch together, so that a hidden layer neither darkens the screen nor keeps
    // catching touches.
    Get<Canvas>()->SetEnabled(enabled);
    Get<Image>()->SetEnabled(enabled);
    Get<Raycaster>()->SetEnabled(enabled);
}

}  // namespace Vellamir::Common
