/*
 * Creates the outline as a new scene object with the parent and local placement of the source, and
 * a mesh from `MeshOutlineBuilder`. Both checks come before the object is created, so a missing
 * holder or mesh leaves nothing behind in the scene. The setters only store values for the next
 * `Build`, and each `Build` creates another object.
 */
#include "Common/Math/Geometry/Outlines/OutlineBuilder.h"

#include "Common/Math/Geometry/Outlines/MeshOutlineBuilder.h"
#include "Engine/Core/Error.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/Transform3D.h"

namespace Vellamir::Common {

OutlineBuilder& OutlineBuilder::SetMeshHolder(Holder meshHolder) {
    meshHolder_ = std::move(meshHolder);
    return *this;
}

OutlineBuilder& OutlineBuilder::SetSize(float size) {
    size_ = size;
    return *this;
}

OutlineBuilder& OutlineBuilder::SetMaterial(const Engine::Material& material) {
    material_ = material;
    return *this;
}

Engine::MeshHolder& OutlineBuilder::Build() const {
    if (!meshHolder_) throw Engine::InvalidOperationError("Cannot build without a mesh holder");
    if (!meshHolder_->mesh) {
        throw Engine::InvalidOperationError("The mesh holder has no shared mesh: cannot build an outline from nothing");
    }
    const Engine::SceneObject& source = meshHolder_->Owner();
    Engine::SceneObject& outline = Engine::SceneObject::Create(source.Name() + "_outline");
    outline.SetParent(source.Parent());

    // Under the same parent, the same local placement is the same place in the world.
    auto& transform = outline.Add<Engine::Transform3D>();
    // A source without a transform leaves the new one at its defaults.
    if (const auto placed = source.Get<Engine::Transform3D>()) {
        transform.localPosition = placed->localPosition;
        transform.localRotation = placed->localRotation;
        transform.localScale = placed->localScale;
    }
    auto& renderer = outline.Add<Engine::MeshRenderer>();
    renderer.material = material_;
    const auto inFront = source.Get<Engine::MeshRenderer>();
    if (inFront) renderer.camera = inFront->camera;
    // One below the source, which thus stays in front: 5 gives 4. A source without a renderer
    // counts as 0, so its outline gets -1.
    renderer.SetDrawOrder((inFront ? inFront->DrawOrder() : 0) - 1);

    auto& holder = outline.Add<Engine::MeshHolder>();
    holder.mesh = MeshOutlineBuilder(meshHolder_->mesh, size_).Build();
    return holder;
}

}  // namespace Vellamir::Common
