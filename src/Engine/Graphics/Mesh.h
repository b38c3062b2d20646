#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Graphics/Picture.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"

namespace Vellamir::Engine {

struct Vertex {
    Vector2 position{};
    /// (0, 0) is the picture's bottom-left corner and (1, 1) its top-right.
    Vector2 uv{};
    Color color;

    bool operator==(const Vertex&) const = default;
};

/// Corners in the order bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vector2, 4>;

Quad CornersOf(const Rect& rect);

/// Coloured triangles of either winding, in runs that each show one picture. Later triangles cover earlier ones.
class Mesh {
public:
    struct Run {
        Picture picture;
        /// How large the whole picture appears, which decides how finely it is rasterised.
        Vector2 pictureSize{};
        /// The run ends where the next one starts. Its triangles use none but its own vertices.
        int firstVertex = 0;
        int firstIndex = 0;

        bool operator==(const Run&) const = default;
    };

    /// How far a mesh is filled: what was added after it can be found, and taken back.
    struct Mark {
        std::size_t vertices = 0;
        std::size_t indices = 0;
        std::size_t runs = 0;
    };

    /// Keeps the memory.
    void Clear();
    /// Starts a run of plain triangles, and gives the mark before it, from which the next triangles are its own.
    Mark StartOwnRun();
    /// Takes back all that was added after `mark`.
    void TakeBack(const Mark& mark);
    /// Starts a run. Until the first call, triangles are plain.
    void Use(Picture picture, Vector2 pictureSize = {});

    // These two are inline because every shape of every frame goes through them, a vertex at a time.
    /// Gives its index.
    int AddVertex(const Vertex& vertex) {
        if (runs_.empty()) Use({});
        vertices_.push_back(vertex);
        return static_cast<int>(vertices_.size()) - 1;
    }
    /// Not a range insert, which moves memory for each triangle.
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    /// Adds the vertices to the current run, and the triangles among them, whose indices count from the first.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
    /// Shows the whole picture.
    void AddQuad(const Quad& corners, Color color);
    void AddConvex(std::span<const Vertex> polygon);
    void Append(const Mesh& other);
    /// Adds what `other` holds after `from`.
    void Append(const Mesh& other, const Mark& from);

    bool IsEmpty() const { return indices_.empty(); }
    std::span<Vertex> Vertices() { return vertices_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    bool HasTrianglesAfter(const Mark& mark) const { return indices_.size() > mark.indices; }
    std::span<const int> Indices() const { return indices_; }
    std::span<Run> Runs() { return runs_; }
    std::span<const Run> Runs() const { return runs_; }
    std::span<const Vertex> VerticesOf(std::size_t run) const;
    std::span<const int> IndicesOf(std::size_t run) const;

    bool operator==(const Mesh&) const = default;

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
};

}  // namespace Vellamir::Engine
