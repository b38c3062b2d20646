/*
 * Holds a triangle mesh whose setters check new data before storing it, so that a throw leaves the
 * old mesh whole. Vertices come first, because triangles and channels are checked against their
 * count. Normals, tangents and bounds do not follow later edits by themselves and must be
 * recalculated, normals before tangents.
 */
#include "Engine/World/Mesh3D.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {

void Mesh3D::CheckTriangles(std::span<const int> indices, std::size_t nVertex) {
    if (indices.size() % 3 != 0) throw ArgumentError("A triangle takes three indices");
    // The sign is tested first, and cmp_less then compares int with size_t without a wrapping
    // conversion.
    if (!std::ranges::all_of(indices, [&](int index) { return index >= 0 && std::cmp_less(index, nVertex); })) {
        throw OutOfRangeError("A triangle names a vertex that the mesh does not have");
    }
}

void Mesh3D::SetVertices(std::vector<Vector3> vertices) {
    if (format_ == IndexFormat::UInt16 && vertices.size() > MaxVerticesFor16Bits) {
        throw OutOfRangeError("Too many vertices for 16-bit indices");
    }
    if (vertices.size() != vertices_.size()) {
        // The present triangles must fit the new count. To shrink below an index in use, set
        // smaller triangles or clear the mesh first.
        CheckTriangles(triangles_, vertices.size());
        uv_.clear();
        colors_.clear();
        normals_.clear();
        tangents_.clear();
    }
    vertices_ = std::move(vertices);
}

void Mesh3D::SetTriangles(std::vector<int> triangles) {
    CheckTriangles(triangles, vertices_.size());
    triangles_ = std::move(triangles);
}

void Mesh3D::SetUv(std::vector<Vector2> uv) {
    CheckChannel(uv.size());
    uv_ = std::move(uv);
}

void Mesh3D::SetColors(std::vector<Color> colors) {
    CheckChannel(colors.size());
    colors_ = std::move(colors);
}

void Mesh3D::RecalculateNormals() {
    normals_.assign(vertices_.size(), {});
    for (std::size_t first = 0; first < triangles_.size(); first += 3) {
        const auto corners = std::span(triangles_).subspan(first, 3);
        const Vector3 origin = vertices_[corners[0]];
        // The cross product is twice as long as the face's area, so adding it unnormalised weights
        // by area: legs of 2 and 3 at a right angle add a length of 6.
        const Vector3 face = glm::cross(vertices_[corners[1]] - origin, vertices_[corners[2]] - origin);
        for (const int corner : corners) normals_[corner] += face;
    }
    for (Vector3& normal : normals_) {
        // A vertex without faces, or whose faces cancel out, keeps its zero normal instead of
        // being divided by zero.
        if (const float length = glm::length(normal); length > 0) normal /= length;
    }
}

void Mesh3D::RecalculateTangents() {
    // Existing normals are used as they are, even if vertices have moved since.
    if (normals_.empty()) RecalculateNormals();
    std::vector<Vector3> alongU(vertices_.size(), Vector3{});
    std::vector<Vector3> alongV = alongU;
    for (std::size_t first = 0; !uv_.empty() && first < triangles_.size(); first += 3) {
        const auto corners = std::span(triangles_).subspan(first, 3);
        const Vector3 edge1 = vertices_[corners[1]] - vertices_[corners[0]];
        const Vector3 edge2 = vertices_[corners[2]] - vertices_[corners[0]];
        const Vector2 step1 = uv_[corners[1]] - uv_[corners[0]];
        const Vector2 step2 = uv_[corners[2]] - uv_[corners[0]];
        const float area = step1.x * step2.y - step2.x * step1.y;
        // The three texture points lie on one line, so the directions cannot be solved for.
        if (area == 0) continue;
        for (const int corner : corners) {
            // Solves edge = alongU * step.x + alongV * step.y for both edges. With steps (1, 0)
            // and (0, 1), area is 1 and the results are edge1 and edge2.
            alongU[corner] += (edge1 * step2.y - edge2 * step1.y) / area;
            alongV[corner] += (edge2 * step1.x - edge1 * step2.x) / area;
        }
    }

    tangents_.clear();
    for (std::size_t index = 0; index < vertices_.size(); ++index) {
        const Vector3 normal = normals_[index];
        // Removing the part along the normal leaves the tangent in the surface.
        Vector3 tangent = Normalized(alongU[index] - normal * glm::dot(normal, alongU[index]));
        if (tangent == Vector3{}) tangent = LookRotation(normal, Axes::Up) * Axes::Right;
        // The sign is -1 where the texture is mirrored.
        tangents_.emplace_back(tangent, glm::dot(glm::cross(normal, tangent), alongV[index]) < 0 ? -1 : 1);
    }
}

void Mesh3D::RecalculateBounds() {
    bounds_ = Bounds::Around(vertices_);
}

void Mesh3D::CheckChannel(std::size_t size) const {
    // An empty channel passes, which is how one is removed.
    if (size != 0 && size != vertices_.size()) throw ArgumentError("A channel takes one entry for each vertex");
}

}  // namespace Vellamir::Engine
