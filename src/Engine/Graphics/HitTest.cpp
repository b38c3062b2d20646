/*
 * Answers from the placed graphics which object takes a touch and which labels can be seen.
 * Touching depends on flags, masks and shape but not on transparency, while sight depends on alpha
 * and the window.
 */
#include "Engine/Graphics/HitTest.h"

#include "Engine/Device/Screen.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/PlacedGraphic.h"

namespace Vellamir::Engine {
namespace {

bool Takes(const PlacedGraphic& placed, Vector2 point) {
    if (!placed.touchable || !placed.graphic->IsRaycastTarget()) return false;
    if (placed.mask && !placed.mask->Contains(point)) return false;
    const auto toLocal = placed.toWorld.Inverse();
    // The point is taken into the graphic's own space, so rotated rectangles are tested exactly; a
    // flattened one has no inverse and takes nothing. `Raycast` comes last, as it counts on the
    // point being inside.
    return toLocal && placed.rect.Contains(toLocal->Point(point)) && placed.graphic->Raycast(point);
}

bool IsInSight(const PlacedGraphic& placed) {
    if (placed.alpha * placed.graphic->Alpha() * placed.graphic->Tint().a <= 0 || !placed.toWorld.Inverse()) {
        return false;
    }
    // Grown, since text overflows a rectangle of no size.
    const Rect bounds = placed.toWorld.Bounds(placed.rect).Grown(Vector2(0.01F));
    // Without a mask the bounds stand in for it, which changes nothing.
    return !bounds.Intersection(placed.mask.value_or(bounds)).Intersection(Screen::VisibleRect()).IsEmpty();
}

}  // namespace

Handle<SceneObject> HitTest(Vector2 worldPoint) {
    return HitTest(worldPoint, PlacedGraphic::All());
}

Handle<SceneObject> HitTest(Vector2 worldPoint, std::span<const PlacedGraphic> all) {
    // Searched from the end, because what is drawn last lies on top.
    const auto hit = std::find_if(all.rbegin(), all.rend(), [&](auto& placed) { return Takes(placed, worldPoint); });
    return hit == all.rend() ? nullptr : hit->object;
}

std::vector<Handle<Label>> VisibleLabels() {
    std::vector<Handle<Label>> labels;
    for (const PlacedGraphic& placed : PlacedGraphic::All()) {
        auto* label = dynamic_cast<Label*>(placed.graphic);
        if (label && label->CharacterCount() > 0 && IsInSight(placed)) labels.emplace_back(label);
    }
    return labels;
}

}  // namespace Vellamir::Engine
