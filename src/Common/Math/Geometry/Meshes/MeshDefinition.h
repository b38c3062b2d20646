#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Space.h"

namespace Vellamir::Engine {
class Mesh3D;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

/// The description of a triangle mesh, which its type builds on first use and again after a parameter has changed.
/// A triangle (a, b, c) faces along cross(b - a, c - a): out of a solid, and up for a flat shape.
///
/// A plain `MeshDefinition` builds nothing and keeps the arrays it is given. Setters of parameters clamp; constructors
/// don't, and a count that makes no shape throws `OutOfRangeError` at the build.
class MeshDefinition {
public:
    /// A channel that has not exactly one entry for each vertex counts as absent.
    std::vector<Engine::Vector2> uv;
    std::vector<Engine::Color> colors;

    MeshDefinition() = default;
    MeshDefinition(std::vector<Engine::Vector3> vertices, std::vector<int> triangles);
    MeshDefinition(const MeshDefinition&) = default;
    MeshDefinition(MeshDefinition&&) = default;
    MeshDefinition& operator=(const MeshDefinition&) = default;
    MeshDefinition& operator=(MeshDefinition&&) = default;
    virtual ~MeshDefinition() = default;

    /// Already transformed.
    std::vector<Engine::Vector3> Vertices();
    void SetVertices(std::vector<Engine::Vector3> vertices);
    std::vector<int> Triangles();
    void SetTriangles(std::vector<int> triangles);
    int NVertex();
    /// The number of indices: three for each triangle.
    int NTriangle();

    const Engine::Matrix4& TransformMatrix() const { return transformMatrix_; }
    void SetTransformMatrix(const Engine::Matrix4& matrix) { Change(transformMatrix_, matrix, Stale::Vertices); }
    Engine::Vector3 ApplyTranform(Engine::Vector3 point) const;

    bool AreVerticesDirty() const { return areVerticesDirty_; }
    bool AreTrianglesDirty() const { return areTrianglesDirty_; }
    /// Build now, dirty or not.
    void BuildVertices();
    void BuildTriangles();
    void ForceVerticesUpdate() { areVerticesDirty_ = true; }
    void ForceTrianglesUpdate() { areTrianglesDirty_ = true; }
    /// Transforms the stored vertices once more. Throws when there are none.
    void ForceTransform();

    void SetColor(Engine::Color color);
    /// A plain definition with the same arrays and the same matrix.
    MeshDefinition Clone();
    /// Throws when there is no vertex, or too many for the indices.
    std::shared_ptr<Engine::Mesh3D> GenerateMesh(bool useUInt32ForTriangles = false, bool shouldDestroyThen = false);
    /// Drops the four arrays.
    void Destroy();

protected:
    /// What the change of a parameter invalidates.
    enum class Stale { Vertices, Triangles, Both };

    /// Replace their array through its setter. Vertices are given through `SetLocalVertices`.
    virtual void BuildTrianglesInternal() {}
    virtual void BuildVerticesInternal() {}

    /// Transforms them, then stores them.
    void SetLocalVertices(std::vector<Engine::Vector3> vertices);
    void Invalidate(Stale stale);

    /// Stores a parameter if it differs from the held one, and tells whether it did.
    template <class T>
    bool Change(T& field, T value, Stale stale) {
        if constexpr (std::is_same_v<T, Engine::Vector3> || std::is_same_v<T, Engine::Matrix4>) {
            if (Engine::NearlyEqual(field, value)) return false;
        } else {
            if (field == value) return false;
        }
        field = std::move(value);
        Invalidate(stale);
        return true;
    }

private:
    std::vector<int> triangles_;
    std::vector<Engine::Vector3> vertices_;
    Engine::Matrix4 transformMatrix_ = Engine::Identity;
    bool areVerticesDirty_ = true;
    bool areTrianglesDirty_ = true;
};

inline void AddTriangle(std::vector<int>& triangles, int a, int b, int c) {
    triangles.insert(triangles.end(), {a, b, c});
}

}  // namespace Vellamir::Common
