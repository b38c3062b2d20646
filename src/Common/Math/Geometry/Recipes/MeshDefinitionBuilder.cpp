/*
 * Recipe events, edits and movement of the owner only mark the copy as dirty; Rebuild clears the
 * mark and does the work, so several changes between two frames cost one build.
 */
#include "Common/Math/Geometry/Recipes/MeshDefinitionBuilder.h"

#include <utility>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Recipes/AMeshDefinitionSettings.h"
#include "Engine/World/Transform3D.h"

namespace Vellamir::Common {

using Engine::Transform3D;

void MeshDefinitionBuilder::Rebuild() {
    // Cleared first, so that a recipe that cannot be built fails once and not in every frame.
    if (!std::exchange(isDirty_, false)) return;
    // Stored before the build, so a failed build is not tried again until something else changes.
    lastTransform_ = Transform3D::LocalToWorld(Owner());
    Transform3D& built = Required(settings, "The recipe").BuildTransform(lastTransform_);

    if (last_) last_->DestroyImmediate();
    last_ = Engine::SceneObject::Create(settings->name);
    built.SetParent(last_);
    built.Owner().SetName("gfx");
}

void MeshDefinitionBuilder::OnStarted() {
    if (settings) settings->OnChanged.Subscribe(this, &MeshDefinitionBuilder::Settings_OnChanged);
    Rebuild();
}

void MeshDefinitionBuilder::OnFrame() {
    // Adds to the flag instead of replacing it, or a recipe change without movement would be lost.
    isDirty_ |= !Engine::NearlyEqual(Transform3D::LocalToWorld(Owner()), lastTransform_);
    Rebuild();
}

}  // namespace Vellamir::Common
