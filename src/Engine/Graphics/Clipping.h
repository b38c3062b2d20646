#pragma once

#include <array>
#include <span>

#include "Engine/Graphics/Mesh.h"

/// Cutting meshes along straight lines. Every function adds to `result`, which must not be `source`.
namespace Vellamir::Engine::Clipping {

/// The points that lie at least `offset` along the unit vector `normal`.
struct HalfPlane {
    Vector2 normal{};
    float offset = 0;

    float Depth(Vector2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
    HalfPlane Opposite() const { return {-normal, -offset}; }
    /// With its edge moved inwards.
    HalfPlane Inset(float distance) const { return {normal, offset + distance}; }
};

using Box = std::array<HalfPlane, 4>;

Box BoxOf(const Rect& rect);
/// The quad must be convex, and have an area.
Box BoxOf(const Quad& quad);

/// The part inside all of at most four half-planes.
void Intersect(Mesh& result, const Mesh& source, std::span<const HalfPlane> planes);
/// The part of a convex polygon, whose points are in order, inside all the half-planes; in level strips, whatever
/// its shape.
void IntersectConvex(Mesh& result, std::span<const Vertex> polygon, std::span<const HalfPlane> planes);
/// The part outside the box.
void Subtract(Mesh& result, const Mesh& source, const Box& box);
/// The strip of `width` along the inside of the edge, fading from nothing at the edge to full strength.
void FadeIn(Mesh& result, const Mesh& source, HalfPlane plane, float width);
/// The part inside the half-plane, with its edge smoothed over `pixel`.
void IntersectSmoothly(Mesh& result, const Mesh& source, HalfPlane plane, float pixel);

}  // namespace Vellamir::Engine::Clipping
