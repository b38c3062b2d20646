/*
 * Answers what a player could see at a world point by searching the placed graphics from the last
 * drawn back to the first. Those that are out of sight, or masked at the point, are passed over,
 * and the first that covers it settles the answer.
 */
#include "Driver/Sight.h"

#include "Engine/Graphics/Label.h"

namespace Vellamir::Driving::Sight {

using Engine::PlacedGraphic;
using Engine::Rect;
using Engine::Vector2;

bool IsInSight(const PlacedGraphic& placed) {
    // Faint factors multiply: 0.1 x 0.1 x 1 is 0.01 and no longer counts. A transform without an
    // inverse has lost a dimension.
    return placed.alpha * placed.graphic->Alpha() * placed.graphic->Tint().a > 0.01F && placed.toWorld.Inverse();
}

Rect InkOf(const Engine::Label& label, const PlacedGraphic& placed) {
    const Rect ink = label.InkRect();
    return ink.IsEmpty() ? Rect{} : placed.toWorld.Bounds(ink);
}

bool IsSeenAt(const Engine::SceneObject& object, Vector2 worldPoint, std::span<const PlacedGraphic> all) {
    for (auto placed = all.rbegin(); placed != all.rend(); ++placed) {
        if (!IsInSight(*placed) || (placed->mask && !placed->mask->Contains(worldPoint))) continue;
        const auto* label = dynamic_cast<const Engine::Label*>(placed->graphic);
        bool covers = false;
        if (label) {
            const Rect ink = InkOf(*label, *placed);
            covers = !ink.IsEmpty() && ink.Contains(worldPoint);
        } else if (const auto toLocal = placed->toWorld.Inverse()) {
            covers = placed->rect.Contains(toLocal->Point(worldPoint));
        }
        // The search stops here even for a foreign object, since that one hides whatever lies
        // behind.
        if (covers) return placed->object->IsWithin(object);
    }
    return false;
}

}  // namespace Vellamir::Driving::Sight
