/*
 * Climbs from the object through its parents until an enabled group refuses or the root is passed.
 */
#include "Engine/Graphics/CanvasGroup.h"

namespace Vellamir::Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.Peek<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable_) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace Vellamir::Engine
