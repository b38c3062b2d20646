/*
 * Collects triangles in one list of vertices and one of indices, split into runs that each have a
 * picture. `Use` starts a run, what is added next belongs to it, and it ends where the following
 * run starts. Indices count from the start of the mesh, so whatever is added from elsewhere has
 * its indices shifted.
 */
#include "Engine/Graphics/Mesh.h"

#include <algorithm>

namespace Vellamir::Engine {

// `AddQuad` assigns its uvs in this same order, beginning at the minimum corner and going up
// first.
Quad CornersOf(const Rect& rect) {
    return {rect.min, Vector2(rect.min.x, rect.max.y), rect.max, Vector2(rect.max.x, rect.min.y)};
}

void Mesh::Clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

// The mark counts the runs before the new one, so `TakeBack` removes that run along with its
// contents.
Mesh::Mark Mesh::StartOwnRun() {
    Use({});
    return {vertices_.size(), indices_.size(), runs_.size() - 1};
}

void Mesh::TakeBack(const Mark& mark) {
    // The minimum keeps `resize` from growing a mesh that has become shorter than the mark.
    vertices_.resize(std::min(vertices_.size(), mark.vertices));
    indices_.resize(std::min(indices_.size(), mark.indices));
    runs_.resize(std::min(runs_.size(), mark.runs));
}

void Mesh::Use(Picture picture, Vector2 pictureSize) {
    const Run run{picture, pictureSize, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())};
    // A run that got no vertices is replaced, so two calls in a row leave one run.
    if (!runs_.empty() && runs_.back().firstVertex == run.firstVertex) runs_.pop_back();
    runs_.push_back(run);
}

void Mesh::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (runs_.empty()) Use({});
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const std::size_t firstIndex = indices_.size();
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    // Incoming indices count from the first vertex given: with 10 vertices present, index 2
    // becomes 12.
    for (int& index : std::span(indices_).subspan(firstIndex)) index += first;
}

void Mesh::AddQuad(const Quad& corners, Color color) {
    const Vertex quad[] = {{corners[0], {0, 0}, color},
                           {corners[1], {0, 1}, color},
                           {corners[2], {1, 1}, color},
                           {corners[3], {1, 0}, color}};
    AddConvex(quad);
}

// Triangles fan out from the first corner, which covers the polygon only if it is convex. Four
// corners give 0, 1, 2 and 0, 2, 3; fewer than three add nothing.
void Mesh::AddConvex(std::span<const Vertex> polygon) {
    if (polygon.size() < 3) return;
    const int first = AddVertex(polygon[0]);
    AddVertex(polygon[1]);
    for (const Vertex& vertex : polygon.subspan(2)) {
        const int index = AddVertex(vertex);
        AddTriangle(first, index - 1, index);
    }
}

void Mesh::Append(const Mesh& other) {
    Append(other, {});
}

// Copies what `other` holds from the mark on. Its indices there must not point to vertices before
// the mark, and `other` must not be this mesh, because inserting moves the storage being read.
void Mesh::Append(const Mesh& other, const Mark& from) {
    // With 10 vertices here and a mark at 4 the shift is 6, so vertex 4 of `other` becomes 10. It
    // must be taken before anything is inserted.
    const int vertexShift = static_cast<int>(vertices_.size()) - static_cast<int>(from.vertices);
    const int indexShift = static_cast<int>(indices_.size()) - static_cast<int>(from.indices);
    for (Run run : std::span(other.runs_).subspan(from.runs)) {
        run.firstVertex += vertexShift;
        run.firstIndex += indexShift;
        runs_.push_back(run);
    }
    const std::size_t firstIndex = indices_.size();
    vertices_.insert(vertices_.end(), other.vertices_.begin() + static_cast<std::ptrdiff_t>(from.vertices),
                     other.vertices_.end());
    indices_.insert(indices_.end(), other.indices_.begin() + static_cast<std::ptrdiff_t>(from.indices),
                    other.indices_.end());
    for (int& index : std::span(indices_).subspan(firstIndex)) index += vertexShift;
}

std::span<const Vertex> Mesh::VerticesOf(std::size_t run) const {
    // A run stores only its start; the last one reaches to the end of the list.
    const std::size_t end = run + 1 < runs_.size() ? runs_[run + 1].firstVertex : vertices_.size();
    return Vertices().first(end).subspan(runs_[run].firstVertex);
}

std::span<const int> Mesh::IndicesOf(std::size_t run) const {
    const std::size_t end = run + 1 < runs_.size() ? runs_[run + 1].firstIndex : indices_.size();
    return Indices().first(end).subspan(runs_[run].firstIndex);
}

}  // namespace Vellamir::Engine
