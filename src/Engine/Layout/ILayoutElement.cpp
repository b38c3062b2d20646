/*
 * Combines the answers of an object's enabled layout elements into one request. Preferred, minimum
 * and flexible sizes are asked for separately, so a high priority overrides only the sizes that
 * its component has an opinion on.
 */
#include "Engine/Layout/ILayoutElement.h"

#include <utility>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
namespace {

using Question = std::optional<float> (ILayoutElement::*)(Axis) const;

std::optional<float> Ask(const SceneObject& object, Question question, Axis axis) {
    std::optional<std::pair<int, float>> best;
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsEnabled()) continue;
        if (best && element->LayoutPriority() < best->first) continue;
        if (const auto size = (element->*question)(axis)) {
            // Pairs compare by priority, then by size, and an empty optional ranks below a filled
            // one, so the first answer is taken as it is.
            best = std::max(best, std::optional(std::pair(element->LayoutPriority(), *size)));
        }
    }
    return best ? std::optional(best->second) : std::nullopt;
}

}  // namespace

LayoutRequest LayoutRequest::Of(const SceneObject& object, Axis axis) {
    if (!object.Peek<ILayoutElement>()) return {};
    LayoutRequest request{.preferred = Ask(object, &ILayoutElement::PreferredSize, axis),
                          .min = Ask(object, &ILayoutElement::MinSize, axis).value_or(0),
                          .flexible = Ask(object, &ILayoutElement::FlexibleSize, axis).value_or(0)};
    // A larger minimum lifts the preferred size, so that groups can grow from one to the other.
    if (request.preferred) request.preferred = std::max(*request.preferred, request.min);
    return request;
}

}  // namespace Vellamir::Engine
