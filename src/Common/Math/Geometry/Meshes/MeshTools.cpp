/*
 * Reworks meshes as plain arrays: the overloads for a definition take copies of its vertices and
 * indices, transform them and store them back, which also clears the dirty flags. Hardening and
 * subdividing first spread the vertices out to one for each index, so that triangles no longer
 * share any. Merging appends sources one after the other at running counts. The queries on edges
 * look at indices alone, so two vertices at the same place are different to them;
 * `GroupByPosition` is what finds those.
 */
#include "Common/Math/Geometry/Meshes/MeshTools.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/World/Mesh3D.h"

namespace Vellamir::Common::MeshTools {
namespace {

using Engine::Color;
using Engine::Mesh3D;
using Engine::Vector2;
using Engine::Vector3;

/// One entry for each index; nothing when the channel does not match the vertices.
template <class T>
std::vector<T> PerCorner(const std::vector<T>& channel, std::size_t nVertex, std::span<const int> triangles) {
    std::vector<T> corners;
    // An empty result stands for an absent channel, so a mismatched one is dropped instead of
    // being read out of range.
    if (channel.size() != nVertex) return corners;
    corners.reserve(triangles.size());
    for (const int index : triangles) corners.push_back(channel[index]);
    return corners;
}

/// Makes room for `count` entries at `offset`, and copies `source` there if it has just that many.
template <class T>
void CopyAt(std::vector<T>& target, int offset, const std::vector<T>& source, std::size_t count, T filler) {
    // Never shrinks the target. If a first source of 4 vertices had no match and a second of 3 has
    // one, the entries 0 to 3 hold the filler and 4 to 6 the copy.
    target.resize(std::max(target.size(), offset + count), filler);
    if (source.size() == count) std::ranges::copy(source, target.begin() + offset);
}

/// The point `step` parts out of `nStep` from one end to the other. Two triangles run their common edge in opposite
/// directions and must still get the same bits, which a fused multiply-add would spoil.
Vector3 Between(Vector3 from, Vector3 to, int step, int nStep) {
#pragma STDC FP_CONTRACT OFF
    // The ends are returned untouched, since multiplying and dividing by `nStep` may round. The
    // last row of a grid has `nStep` 0, and its single point leaves here before the division.
    if (step == 0) return from;
    if (step == nStep) return to;
    const auto mix = [&](float a, float b) {
        // Weights are whole numbers of parts, so both directions add the same two products: step 1
        // of 3 from a to b is (2a + b) / 3, and so is step 2 of 3 from b to a.
        return (a * static_cast<float>(nStep - step) + b * static_cast<float>(step)) / static_cast<float>(nStep);
    };
    return {mix(from.x, to.x), mix(from.y, to.y), mix(from.z, to.z)};
}

/// Appends the rows of a triangle's grid, from the edge ab to the corner c, and the triangles between them.
void AddGrid(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 a, Vector3 b, Vector3 c, int n) {
    // For n = 2 the rows hold 3, 2 and 1 points. Row 0 gives the triangles (0, 1, 3), (1, 2, 4)
    // and (3, 1, 4), row 1 gives (3, 4, 5), and the last row gives none.
    for (int row = 0; row <= n; ++row) {
        const int nStep = n - row;
        const int here = static_cast<int>(vertices.size());
        const int above = here + nStep + 1;
        const Vector3 start = Between(a, c, row, n);
        const Vector3 end = Between(b, c, row, n);
        for (int step = 0; step <= nStep; ++step) vertices.push_back(Between(start, end, step, nStep));
        for (int step = 0; step < nStep; ++step) AddTriangle(triangles, here + step, here + step + 1, above + step);
        // Fills the gaps between the triangles of the loop before, with the same winding.
        for (int step = 1; step < nStep; ++step) AddTriangle(triangles, above + step - 1, here + step, above + step);
    }
}

}  // namespace

void HardenEdge(MeshDefinition& mesh) {
    std::vector<Vector3> vertices = mesh.Vertices();
    std::vector<int> triangles = mesh.Triangles();
    HardenEdge(vertices, triangles, mesh.uv, mesh.colors);
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
}

void HardenEdge(std::vector<Vector3>& vertices, std::vector<int>& triangles, std::vector<Vector2>& uv,
                std::vector<Color>& colors) {
    // Taken before `vertices` is replaced, because the other channels must be compared with the
    // old count.
    const std::size_t nVertex = vertices.size();
    Mesh3D::CheckTriangles(triangles, nVertex);
    vertices = PerCorner(vertices, nVertex, triangles);
    uv = PerCorner(uv, nVertex, triangles);
    colors = PerCorner(colors, nVertex, triangles);
    // Corners were copied in index order, so corner i now uses vertex i: a quad of 4 vertices and
    // 6 indices ends with 6 of each.
    std::iota(triangles.begin(), triangles.end(), 0);
}

void Split(Mesh3D& mesh) {
    std::vector<Vector3> vertices = mesh.Vertices();
    std::vector<int> triangles = mesh.Triangles();
    std::vector<Vector2> uv = mesh.Uv();
    std::vector<Color> noColors;
    // Padded or cut to one entry for each vertex, as `HardenEdge` would drop a channel of another
    // size.
    uv.resize(vertices.size(), Vector2{});
    HardenEdge(vertices, triangles, uv, noColors);

    // Made aside: the vertices may now be too many for the index format.
    Mesh3D split(mesh.Format());
    split.SetVertices(std::move(vertices));
    split.SetTriangles(std::move(triangles));
    split.SetUv(std::move(uv));
    split.RecalculateNormals();
    split.RecalculateBounds();
    mesh = std::move(split);
}

void Subdivide(MeshDefinition& mesh, int nEdgeSubdivision) {
    // Returns before reading the arrays, so a definition that isn't built yet stays so.
    if (nEdgeSubdivision < 2) return;
    std::vector<Vector3> vertices = mesh.Vertices();
    std::vector<int> triangles = mesh.Triangles();
    Subdivide(vertices, triangles, nEdgeSubdivision);
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
}

void Subdivide(std::vector<Vector3>& vertices, std::vector<int>& triangles, int nEdgeSubdivision) {
    if (nEdgeSubdivision < 2) return;
    Mesh3D::CheckTriangles(triangles, vertices.size());
    // The corners are set aside because both arrays are emptied and refilled below. Each triangle
    // gets (n + 1)(n + 2) / 2 points of its own: 20 triangles cut in 3 make 200 vertices.
    const std::vector<Vector3> corners = PerCorner(vertices, vertices.size(), triangles);
    vertices.clear();
    triangles.clear();
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        AddGrid(vertices, triangles, corners[first], corners[first + 1], corners[first + 2], nEdgeSubdivision);
    }
}

MeshDefinition Spherized(MeshDefinition& mesh) {
    std::vector<Vector3> vertices = mesh.Vertices();
    // The height is a distance from the origin here, so 0.5 is the radius.
    for (Vector3& vertex : vertices) vertex = SetSphereTerraceHeight(vertex, 0.5F);
    return {std::move(vertices), mesh.Triangles()};
}

void Reverse(MeshDefinition& mesh) {
    const std::vector<int> triangles = mesh.Triangles();
    // Reversing the whole list swaps the winding of each triangle, and their order as well: 0, 1,
    // 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0.
    mesh.SetTriangles({triangles.rbegin(), triangles.rend()});
}

MeshDefinition Merge(const std::vector<MeshDefinition*>& sources) {
    if (sources.empty()) throw Engine::ArgumentError("Need at least 1 MeshDefininitions");
    // Checked before the loop, which destroys sources as it goes: a null found midway would leave
    // the earlier ones emptied. A source listed twice adds its shape once, being empty the second
    // time.
    if (std::ranges::count(sources, nullptr) > 0) throw Engine::ArgumentNullError("sources");

    MeshDefinition merged;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    int nVertex = 0;
    int nIndex = 0;
    for (MeshDefinition* source : sources) {
        ConcatenateMesh(vertices, triangles, merged.uv, merged.colors, nVertex, nIndex, *source, nVertex == 0);
    }
    merged.SetVertices(std::move(vertices));
    merged.SetTriangles(std::move(triangles));
    return merged;
}

void ConcatenateMesh(std::vector<Vector3>& vertices, std::vector<int>& triangles, std::vector<Vector2>& uv,
                     std::vector<Color>& colors, int& nVertex, int& nIndex, MeshDefinition& source, bool isFirst) {
    if (nVertex < 0 || nIndex < 0) throw Engine::OutOfRangeError("A running count cannot be negative");
    const std::vector<Vector3> added = source.Vertices();
    std::vector<int> indices = source.Triangles();
    Mesh3D::CheckTriangles(indices, added.size());
    // Indices count from the start of their own source: after 4 vertices, 0, 1, 2 become 4, 5, 6.
    // With `isFirst` they stay as they are, whatever the count.
    for (int& index : indices) index += isFirst ? 0 : nVertex;

    CopyAt(vertices, nVertex, added, added.size(), Vector3{});
    // A missing channel still takes up its range, which keeps later sources aligned with their
    // vertices.
    CopyAt(uv, nVertex, source.uv, added.size(), Vector2{});
    CopyAt(colors, nVertex, source.colors, added.size(), Color::Clear());
    CopyAt(triangles, nIndex, indices, indices.size(), 0);
    nVertex += static_cast<int>(added.size());
    nIndex += static_cast<int>(indices.size());
    source.Destroy();
}

std::vector<Edge> GetExternalEdges(std::span<const int> triangles) {
    if (triangles.size() % 3 != 0) throw Engine::ArgumentError("A triangle takes three indices");
    std::vector<Edge> edges;
    std::set<std::pair<int, int>> known;
    for (std::size_t corner = 0; corner < triangles.size(); ++corner) {
        // The third corner of a triangle links back to its first: corner 5 pairs with corner 3.
        const Edge edge(triangles[corner], triangles[corner % 3 == 2 ? corner - 2 : corner + 1]);
        if (known.emplace(edge.x, edge.y).second) edges.push_back(edge);
    }
    // An edge shared by two triangles of the same winding appears once each way, and both copies
    // go. Triangles 0, 1, 2 and 2, 1, 3 lose 1-2 and 2-1, and keep 0-1, 2-0, 1-3 and 3-2.
    std::erase_if(edges, [&](Edge edge) { return known.contains({edge.y, edge.x}); });
    return edges;
}

std::vector<int> GetExternalIndices(std::span<const int> triangles) {
    std::vector<int> indices;
    std::set<int> known;
    for (const Edge edge : GetExternalEdges(triangles)) {
        for (const int index : {edge.x, edge.y}) {
            if (known.insert(index).second) indices.push_back(index);
        }
    }
    return indices;
}

std::vector<int> GetInternalIndices(std::span<const Vector3> vertices, std::span<const int> triangles) {
    Mesh3D::CheckTriangles(triangles, vertices.size());
    std::vector<bool> isExternal(vertices.size());
    for (const int index : GetExternalIndices(triangles)) isExternal[index] = true;
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(vertices); ++index) {
        // A vertex that no triangle uses counts as internal too.
        if (!isExternal[index]) indices.push_back(index);
    }
    return indices;
}

std::vector<std::vector<int>> GroupByPosition(std::span<const Vector3> vertices) {
    std::vector<std::vector<int>> groups;
    std::map<std::array<float, 3>, std::size_t> groupAt;
    for (int index = 0; index < std::ssize(vertices); ++index) {
        const Vector3 vertex = vertices[index];
        // `groups.size()` is the place the new group is about to take. An entry that exists keeps
        // its own, so positions P, Q, P give the groups {0, 2} and {1}.
        const auto [entry, isNew] = groupAt.try_emplace({vertex.x, vertex.y, vertex.z}, groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(index);
    }
    return groups;
}

}  // namespace Vellamir::Common::MeshTools
