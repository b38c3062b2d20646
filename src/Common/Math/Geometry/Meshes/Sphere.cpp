/*
 * Builds a sphere as columns of vertices from the top down, shaped by a profile function that
 * multiplies each point. `Kept` gives both builders the same column and row counts after the
 * skips, which keeps the triangle indices in step with the vertices. Set a subdivision before its
 * skip, because the skip is bounded by the count at that moment.
 */
#include "Common/Math/Geometry/Meshes/Sphere.h"

#include <memory>
#include <utility>
#include <vector>

#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

using Engine::Vector3;

Sphere::Sphere(int nHorizontalSubdivision, int nVerticalSubdivision, int nHorizontalSubdivisionToSkip,
               int nVerticalSubdivisionToSkip, FunctionPtr profile)
    : nColumn_(nHorizontalSubdivision),
      nRow_(nVerticalSubdivision),
      nColumnToSkip_(nHorizontalSubdivisionToSkip),
      nRowToSkip_(nVerticalSubdivisionToSkip),
      profile_(profile ? std::move(profile) : std::make_shared<CustomParametricFunction>(DefaultProfile)) {}

// Marks the vertices stale whatever the value is. A null is stored as it is, unlike in the
// constructor, which puts the default in its place.
void Sphere::SetProfile(FunctionPtr value) {
    profile_ = std::move(value);
    Invalidate(Stale::Vertices);
}

Vector3 Sphere::DefaultProfile(Parameters ts) {
    return Horizontal(OnUnitCircle(ts[0]), 1);
}

// Of 10, a skip of 4 passes, while 7 is cut to 4 and leaves 6; a negative skip counts as 0.
int Sphere::BoundSkip(int value, int count) {
    const int skip = std::max(0, value);
    return skip < count - count / 2 ? skip : count / 2 - 1;
}

void Sphere::BuildTrianglesInternal() {
    const Engine::Vector2Int kept = Kept();
    std::vector<int> triangles;
    for (int column = 0; column < kept.x; ++column) {
        for (int row = 0; row < kept.y - 1; ++row) {
            const int here = column * kept.y + row;
            // The modulo joins the last kept column to the first.
            const int beside = (column + 1) % kept.x * kept.y + row;
            AddTriangle(triangles, beside, here + 1, here);
            AddTriangle(triangles, beside + 1, here + 1, beside);
        }
    }
    SetTriangles(std::move(triangles));
}

void Sphere::BuildVerticesInternal() {
    const Engine::Vector2Int kept = Kept();
    const IParametricFunction& profile = Required(profile_, "The profile");
    std::vector<Vector3> vertices;
    for (int column = 0; column < kept.x; ++column) {
        for (int row = 0; row < kept.y; ++row) {
            // Ratios use the full counts, so skipping rows cuts the bottom off instead of
            // squeezing the sphere.
            const float down = RatioAlong(row, nRow_);
            // Half a turn leads from pole to pole: x is the height and y the distance from the
            // axis. Halfway down, the height is 0 and the distance 0.5.
            const Engine::Vector2 meridian = 0.5F * OnUnitCircle(down / 2);
            vertices.push_back(Vector3(meridian.y, meridian.x, meridian.y) *
                               profile.GetValue({RatioAround(column, nColumn_), down}));
        }
    }
    SetLocalVertices(std::move(vertices));
}

Engine::Vector2Int Sphere::Kept() const {
    return {KeptAfterSkip(nColumn_, nColumnToSkip_), KeptAfterSkip(nRow_, nRowToSkip_)};
}

}  // namespace Vellamir::Common
