#include "Engine/Graphics/Clipping.h"

namespace Vellamir::Engine::Clipping {
namespace {

/// A triangle, and what is left of it after up to four cuts.
class Polygon {
public:
    void Assign(const Vertex& a, const Vertex& b, const Vertex& c) {
        points_[0] = a;
        points_[1] = b;
        points_[2] = c;
        count_ = 3;
    }

    std::span<const Vertex> Points() const { return {points_, count_}; }

    void Keep(const HalfPlane& plane) {
        float depths[Capacity];
        std::size_t inside = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            depths[i] = plane.Depth(points_[i].position);
            inside += depths[i] >= 0;
        }
        if (inside == 0) count_ = 0;
        if (inside == count_) return;

        Polygon kept;
        for (std::size_t i = 0; i < count_; ++i) {
            const std::size_t next = (i + 1) % count_;
            if (depths[i] >= 0) kept.Add(points_[i]);
            if ((depths[i] >= 0) == (depths[next] >= 0)) continue;
            // Always from the same end, so that the triangles on both sides of an edge get the very same point.
            const bool forwards = Precedes(points_[i].position, points_[next].position);
            const auto [from, to] = forwards ? std::pair(i, next) : std::pair(next, i);
            kept.Add(Between(points_[from], points_[to], depths[from] / (depths[from] - depths[to])));
        }
        *this = kept;
    }

private:
    static constexpr std::size_t Capacity = 8;

    static bool Precedes(Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

    static Vertex Between(const Vertex& a, const Vertex& b, float ratio) {
        return {Lerp(a.position, b.position, ratio), Lerp(a.uv, b.uv, ratio), Lerp(a.color, b.color, ratio)};
    }

    void Add(const Vertex& vertex) {
        if (count_ < Capacity) points_[count_++] = vertex;
    }

    Vertex points_[Capacity];
    std::size_t count_ = 0;
};

/// Calls `cut` with each triangle of `source`, once `result` uses its picture.
template <class Cut>
void ForEachTriangle(Mesh& result, const Mesh& source, Cut cut) {
    const auto vertices = source.Vertices();
    Polygon polygon;
    for (std::size_t run = 0; run < source.Runs().size(); ++run) {
        result.Use(source.Runs()[run].picture, source.Runs()[run].pictureSize);
        const auto indices = source.IndicesOf(run);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            polygon.Assign(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
            cut(polygon);
        }
    }
}

}  // namespace

Box BoxOf(const Rect& rect) {
    return {{{{1, 0}, rect.min.x}, {{-1, 0}, -rect.max.x}, {{0, 1}, rect.min.y}, {{0, -1}, -rect.max.y}}};
}

Box BoxOf(const Quad& quad) {
    const Vector2 center = (quad[0] + quad[2]) * 0.5F;
    Box box;
    for (std::size_t side = 0; side < box.size(); ++side) {
        const Vector2 along = glm::normalize(quad[(side + 1) % quad.size()] - quad[side]);
        const Vector2 normal(-along.y, along.x);
        const HalfPlane plane{normal, glm::dot(normal, quad[side])};
        box[side] = plane.Depth(center) >= 0 ? plane : plane.Opposite();
    }
    return box;
}

void Intersect(Mesh& result, const Mesh& source, std::span<const HalfPlane> planes) {
    ForEachTriangle(result, source, [&](Polygon& polygon) {
        for (const HalfPlane& plane : planes) polygon.Keep(plane);
        result.AddConvex(polygon.Points());
    });
}

void Subtract(Mesh& result, const Mesh& source, const Box& box) {
    ForEachTriangle(result, source, [&](Polygon& rest) {
        for (const HalfPlane& plane : box) {
            Polygon outside = rest;
            outside.Keep(plane.Opposite());
            result.AddConvex(outside.Points());
            rest.Keep(plane);
        }
    });
}

void FadeIn(Mesh& result, const Mesh& source, HalfPlane plane, float width) {
    const std::size_t first = result.Vertices().size();
    Intersect(result, source, std::array{plane, plane.Inset(width).Opposite()});
    for (Vertex& vertex : result.Vertices().subspan(first)) {
        vertex.color.a *= Clamp01(plane.Depth(vertex.position) / width);
    }
}

void IntersectSmoothly(Mesh& result, const Mesh& source, HalfPlane plane, float pixel) {
    Intersect(result, source, std::array{plane.Inset(pixel / 2)});
    FadeIn(result, source, plane.Inset(-pixel / 2), pixel);
}

}  // namespace Vellamir::Engine::Clipping
