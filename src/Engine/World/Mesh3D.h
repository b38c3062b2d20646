#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Space.h"

namespace Vellamir::Engine {

enum class IndexFormat { UInt16, UInt32 };

/// Triangles in space. A triangle (a, b, c) faces along cross(b - a, c - a). Every index names a vertex, and every
/// channel is empty or has one entry for each vertex: what would break that throws and changes nothing.
class Mesh3D {
public:
    static constexpr std::size_t MaxVerticesFor16Bits = 65535;

    explicit Mesh3D(IndexFormat format = IndexFormat::UInt16) : format_(format) {}

    /// Throws unless the indices make whole triangles among that many vertices.
    static void CheckTriangles(std::span<const int> indices, std::size_t nVertex);

    IndexFormat Format() const { return format_; }
    /// Keeps the format.
    void Clear() { *this = Mesh3D(format_); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    /// A change in their number drops the channels.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<int>& Triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    const std::vector<Vector2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv);
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);

    // These three are as they were last recalculated.

    const std::vector<Vector3>& Normals() const { return normals_; }
    /// The direction in which u grows; w is the sign that takes cross(normal, tangent) to where v grows.
    const std::vector<Vector4>& Tangents() const { return tangents_; }
    const Bounds& GetBounds() const { return bounds_; }

    /// The mean of the faces around each vertex, weighted by area; zero where there is none.
    void RecalculateNormals();
    /// Where the texture coordinates give no direction, any that lies in the surface.
    void RecalculateTangents();
    void RecalculateBounds();

private:
    void CheckChannel(std::size_t size) const;

    IndexFormat format_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    Bounds bounds_;
};

}  // namespace Vellamir::Engine
