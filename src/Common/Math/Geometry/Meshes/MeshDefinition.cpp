/*
 * Builds the two arrays only when they are needed: a getter checks its dirty flag, runs the type's
 * own build and hands out a copy, and a changed parameter sets the flags again. The matrix is
 * applied on the way in, through `SetLocalVertices`, so the stored points are final and go to the
 * engine mesh as they are.
 */
#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

#include "Engine/Core/Error.h"
#include "Engine/World/Mesh3D.h"

namespace Vellamir::Common {

using Engine::Vector3;

MeshDefinition::MeshDefinition(std::vector<Vector3> vertices, std::vector<int> triangles) {
    SetVertices(std::move(vertices));
    SetTriangles(std::move(triangles));
}

std::vector<Vector3> MeshDefinition::Vertices() {
    if (areVerticesDirty_) BuildVertices();
    return vertices_;
}

// Storing marks the array as up to date, so it holds until something sets the flag again; on a
// type with its own build, the next read then replaces it.
void MeshDefinition::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    areVerticesDirty_ = false;
}

std::vector<int> MeshDefinition::Triangles() {
    if (areTrianglesDirty_) BuildTriangles();
    return triangles_;
}

void MeshDefinition::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    areTrianglesDirty_ = false;
}

int MeshDefinition::NVertex() {
    if (areVerticesDirty_) BuildVertices();
    return static_cast<int>(vertices_.size());
}

int MeshDefinition::NTriangle() {
    if (areTrianglesDirty_) BuildTriangles();
    return static_cast<int>(triangles_.size());
}

Vector3 MeshDefinition::ApplyTranform(Vector3 point) const {
    return Engine::TransformPoint(transformMatrix_, point);
}

void MeshDefinition::BuildVertices() {
    BuildVerticesInternal();
    areVerticesDirty_ = false;
}

void MeshDefinition::BuildTriangles() {
    BuildTrianglesInternal();
    areTrianglesDirty_ = false;
}

// Works on the stored points without building first, so a shift by 1 that they already carry
// becomes 2.
void MeshDefinition::ForceTransform() {
    if (vertices_.empty()) throw Engine::InvalidOperationError("The definition has no vertex to transform");
    SetLocalVertices(std::move(vertices_));
}

void MeshDefinition::SetColor(Engine::Color color) {
    colors.assign(NVertex(), color);
}

// The matrix goes in last and may mark the vertices dirty, but a plain definition's build changes
// nothing, so the points aren't transformed twice.
MeshDefinition MeshDefinition::Clone() {
    MeshDefinition clone{Vertices(), Triangles()};
    clone.uv = uv;
    clone.colors = colors;
    clone.SetTransformMatrix(transformMatrix_);
    return clone;
}

std::shared_ptr<Engine::Mesh3D> MeshDefinition::GenerateMesh(bool useUInt32ForTriangles, bool shouldDestroyThen) {
    if (NVertex() == 0) throw Engine::InvalidOperationError("The definition has no vertex to make a mesh of");

    using Engine::IndexFormat;
    auto mesh = std::make_shared<Engine::Mesh3D>(useUInt32ForTriangles ? IndexFormat::UInt32 : IndexFormat::UInt16);
    mesh->SetVertices(Vertices());
    mesh->SetTriangles(Triangles());
    if (uv.size() == vertices_.size()) mesh->SetUv(uv);
    if (colors.size() == vertices_.size()) mesh->SetColors(colors);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->RecalculateTangents();
    if (shouldDestroyThen) Destroy();
    return mesh;
}

// Leaves the flags alone: a definition that was built reads as empty until a change marks it
// dirty.
void MeshDefinition::Destroy() {
    const auto release = [](auto&... arrays) { ((arrays.clear(), arrays.shrink_to_fit()), ...); };
    release(triangles_, vertices_, uv, colors);
}

void MeshDefinition::SetLocalVertices(std::vector<Vector3> vertices) {
    for (Vector3& vertex : vertices) vertex = ApplyTranform(vertex);
    SetVertices(std::move(vertices));
}

// `Both` passes the two tests, and `|=` keeps a flag that an earlier change has set.
void MeshDefinition::Invalidate(Stale stale) {
    areVerticesDirty_ |= stale != Stale::Triangles;
    areTrianglesDirty_ |= stale != Stale::Vertices;
}

}  // namespace Vellamir::Common
