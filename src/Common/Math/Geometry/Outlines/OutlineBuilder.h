#pragma once

#include <utility>

#include "Engine/World/MeshHolder.h"
#include "Engine/World/WorldRenderer.h"

namespace Vellamir::Common {

/// Gives an object that shows a mesh a sibling that shows its outline.
class OutlineBuilder {
public:
    using Holder = Engine::Handle<Engine::MeshHolder>;

    OutlineBuilder() = default;
    OutlineBuilder(Holder meshHolder, float size) : meshHolder_(std::move(meshHolder)), size_(size) {}

    const Holder& MeshHolder() const { return meshHolder_; }
    OutlineBuilder& SetMeshHolder(Holder meshHolder);
    /// See `MeshOutlineBuilder`.
    float Size() const { return size_; }
    OutlineBuilder& SetSize(float size);
    const Engine::Material& Material() const { return material_; }
    OutlineBuilder& SetMaterial(const Engine::Material& material);

    /// The holder of the new object, "<name>_outline". Throws without a holder, or when that has no mesh.
    Engine::MeshHolder& Build() const;

private:
    Engine::Material material_;
    Holder meshHolder_;
    float size_ = 0;
};

}  // namespace Vellamir::Common
