/*
 * Cuts triangles by keeping, for one half-plane after another, the part with a depth of zero or
 * more. The mesh functions take each triangle through a small `Polygon` of fixed size, while
 * `IntersectConvex` uses vectors for outlines of any length; both rely on `Cut`. The fading
 * functions are built on `Intersect` and change only the alpha of the vertices they have just
 * added.
 */
#include "Engine/Graphics/Clipping.h"

#include <utility>
#include <vector>

namespace Vellamir::Engine::Clipping {
namespace {

// Orders points by x, then by y, so the choice of end depends on positions alone and not on the
// direction in which an outline runs.
bool Precedes(Vector2 a, Vector2 b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

Vertex Between(const Vertex& a, const Vertex& b, float ratio) {
    return {Lerp(a.position, b.position, ratio), Lerp(a.uv, b.uv, ratio), Lerp(a.color, b.color, ratio)};
}

/// Passes `keep` what of the closed outline lies inside the plane, in order. Gives false when all of it does.
template <class Keep>
bool Cut(std::span<const Vertex> points, const HalfPlane& plane, std::span<float> depths, Keep keep) {
    // Counting first settles the two plain cases: all inside gives false and the caller keeps its
    // points uncopied, none inside gives true with nothing kept. A point exactly on the edge
    // counts as inside.
    std::size_t inside = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        depths[i] = plane.Depth(points[i].position);
        inside += depths[i] >= 0;
    }
    if (inside == points.size()) return false;
    if (inside == 0) return true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t next = (i + 1) % points.size();
        if (depths[i] >= 0) keep(points[i]);
        if ((depths[i] >= 0) == (depths[next] >= 0)) continue;
        // Always from the same end, so that the polygons on both sides of an edge get the very same point.
        const bool forwards = Precedes(points[i].position, points[next].position);
        const auto [from, to] = forwards ? std::pair(i, next) : std::pair(next, i);
        // Depths of 3 and -1 give a ratio of 3 / 4. One depth is negative and the other is not, so
        // the divisor is never zero.
        keep(Between(points[from], points[to], depths[from] / (depths[from] - depths[to])));
    }
    return true;
}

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
        Polygon kept;
        if (Cut(Points(), plane, depths, [&](const Vertex& point) { kept.Add(point); })) *this = kept;
    }

private:
    // A cut adds at most one corner to a convex outline, so a triangle has at most 7 after four
    // cuts. More planes than that could run out of room, and `Add` would drop points.
    static constexpr std::size_t Capacity = 8;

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
    // The upper limits are negated to fit the form of a half-plane: x <= 10 becomes -x >= -10.
    return {{{{1, 0}, rect.min.x}, {{-1, 0}, -rect.max.x}, {{0, 1}, rect.min.y}, {{0, -1}, -rect.max.y}}};
}

Box BoxOf(const Quad& quad) {
    const Vector2 center = (quad[0] + quad[2]) * 0.5F;
    Box box;
    for (std::size_t side = 0; side < box.size(); ++side) {
        const Vector2 along = glm::normalize(quad[(side + 1) % quad.size()] - quad[side]);
        const Vector2 normal(-along.y, along.x);
        const HalfPlane plane{normal, glm::dot(normal, quad[side])};
        // The corners may run either way round, so the normal may point outwards. The centre of a
        // convex quad is inside, which tells whether to flip it.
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

void IntersectConvex(Mesh& result, std::span<const Vertex> polygon, std::span<const HalfPlane> planes) {
    std::vector<Vertex> points(polygon.begin(), polygon.end());
    std::vector<Vertex> kept;
    std::vector<float> depths;
    for (const HalfPlane& plane : planes) {
        depths.resize(points.size());
        kept.clear();
        if (Cut(points, plane, depths, [&](const Vertex& point) { kept.push_back(point); })) std::swap(points, kept);
    }
    if (points.size() < 3) return;
    // Level strips and not a fan, whose slivers are slow to fill.
    int right = -1;
    for (const Vertex& point : points) right = result.AddVertex(point);
    // `right` held the index of the last point added, and now holds that of the first: with five
    // points ending at 14, it goes back to 10 and `left` starts at 14.
    right -= static_cast<int>(points.size()) - 1;
    for (int left = right + static_cast<int>(points.size()) - 1; left - right > 1; ++right, --left) {
        // The two ends walk towards each other. Points 0 to 4 give the triangles 0 1 4, then 1 3
        // 4, then 1 2 3.
        result.AddTriangle(right, right + 1, left);
        if (left - right > 2) result.AddTriangle(right + 1, left - 1, left);
    }
}

void Subtract(Mesh& result, const Mesh& source, const Box& box) {
    ForEachTriangle(result, source, [&](Polygon& rest) {
        // Each side gives away what lies beyond it and passes on only the rest, so the pieces do
        // not overlap. What remains after the last side is inside the box and is dropped.
        for (const HalfPlane& plane : box) {
            Polygon outside = rest;
            outside.Keep(plane.Opposite());
            result.AddConvex(outside.Points());
            rest.Keep(plane);
        }
    });
}

void FadeIn(Mesh& result, const Mesh& source, HalfPlane plane, float width) {
    // Remembered so that vertices already in `result` are not faded.
    const std::size_t first = result.Vertices().size();
    Intersect(result, source, std::array{plane, plane.Inset(width).Opposite()});
    for (Vertex& vertex : result.Vertices().subspan(first)) {
        // With a width of 10, a vertex at depth 5 keeps half its alpha.
        vertex.color.a *= Clamp01(plane.Depth(vertex.position) / width);
    }
}

void IntersectSmoothly(Mesh& result, const Mesh& source, HalfPlane plane, float pixel) {
    // The solid part starts half a pixel inside the edge, just where the fading strip, begun half
    // a pixel outside, reaches full strength.
    Intersect(result, source, std::array{plane.Inset(pixel / 2)});
    FadeIn(result, source, plane.Inset(-pixel / 2), pixel);
}

}  // namespace Vellamir::Engine::Clipping
