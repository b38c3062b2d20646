#pragma once

#include <memory>
#include <utility>

namespace Vellamir::Engine {
class Mesh3D;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

/// Makes an inflated copy of a mesh with its faces turned inward. Behind the mesh, only its rim shows.
class MeshOutlineBuilder {
public:
    using Source = std::shared_ptr<const Engine::Mesh3D>;

    MeshOutlineBuilder() = default;
    MeshOutlineBuilder(Source mesh, float size) : mesh_(std::move(mesh)), size_(size) {}

    const Source& Mesh() const { return mesh_; }
    MeshOutlineBuilder& SetMesh(Source mesh);
    /// How far the vertices move along their normals. Those that share a position move together.
    float Size() const { return size_; }
    MeshOutlineBuilder& SetSize(float size);

    /// Throws without a mesh.
    std::shared_ptr<Engine::Mesh3D> Build() const;

private:
    struct VertexReferences;

    Source mesh_;
    float size_ = 0;
};

}  // namespace Vellamir::Common
