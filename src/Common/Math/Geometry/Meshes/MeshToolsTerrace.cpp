/*
 * Turns a relief into terraces, triangle by triangle. `Terrace` measures the corners in steps
 * through `getHeight`, then has the `Slicer` cut the triangle at each whole level it reaches, and
 * gives each level one colour from the palette. The slices are flattened through `setHeight`, so
 * the same code serves a plane and a sphere, which differ only in the pair of functions passed in.
 * The mesh's arrays are replaced once all slices are made, so a throw before that leaves them as
 * they were.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "Common/Colors/ColorPalette.h"
#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Engine/Core/Error.h"
#include "Engine/World/Mesh3D.h"

namespace Vellamir::Common::MeshTools {
namespace {

using Engine::Color;
using Engine::Vector3;

/// Beyond this, a float no longer tells one step from the next.
constexpr float MaxSteps = 1 << 24;

struct Corner {
    Vector3 position;
    /// In steps.
    float height;
};

using Triangle = std::array<Corner, 3>;

/// Collects the slices of triangles, one level at a time.
struct Slicer {
    // Held by reference, so the function must outlive the slicer.
    const SetTerraceHeight& setHeight;
    float stepHeight;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Color> colors;

    void Add(std::initializer_list<Vector3> points, std::initializer_list<int> indices) {
        // The indices are relative to the points added with them, so they must be shifted before
        // those points are inserted.
        for (const int index : indices) triangles.push_back(static_cast<int>(vertices.size()) + index);
        vertices.insert(vertices.end(), points);
    }

    /// Adds what of the triangle is at or above the level as a cap, with a wall down to the level below.
    void Slice(Triangle corners, float level, Color color) {
        // A corner exactly on the level counts as above it.
        const auto isAbove = [level](const Corner& corner) { return corner.height >= level; };
        const auto nAbove = std::ranges::count_if(corners, isAbove);
        const auto at = [&](int corner, float step) { return setHeight(corners[corner].position, step * stepHeight); };

        // At least one corner must be above, which `Terrace` ensures by stopping at the floor of
        // the highest. The rotation below then ends with the lone corner last, and keeps the
        // winding.
        if (nAbove == 3) {
            Add({at(0, level), at(1, level), at(2, level)}, {0, 1, 2});
        } else {
            // The corner that is alone on its side of the level goes last.
            while (isAbove(corners[2]) != (nAbove == 1)) std::ranges::rotate(corners, corners.begin() + 1);
            // The point where the level crosses the edge towards the lone corner, placed at the
            // height of `step`. From height 0.5 to 2.5, level 2 gives a ratio of 0.75. The two
            // corners lie on opposite sides of the level, so their heights differ.
            const auto cut = [&](int corner, float step) {
                const float ratio = Engine::InverseLerp(corners[corner].height, corners[2].height, level);
                return Engine::Lerp(at(corner, step), at(2, step), ratio);
            };
            if (nAbove == 2) {
                Add({at(0, level), at(1, level), cut(1, level), cut(0, level)}, {0, 1, 2, 2, 3, 0});
                // The wall takes the same cuts at two heights, so its top edge meets the cap and
                // its foot stands on the level below.
                Add({cut(0, level), cut(1, level), cut(1, level - 1), cut(0, level - 1)}, {0, 1, 2, 0, 2, 3});
            } else {
                Add({at(2, level), cut(0, level), cut(1, level)}, {0, 1, 2});
                Add({cut(1, level), cut(0, level), cut(0, level - 1), cut(1, level - 1)}, {0, 1, 3, 1, 2, 3});
            }
        }
        // Only the vertices just added get this colour: 3 for a full cap, 8 with two corners
        // above, 7 with one.
        colors.resize(vertices.size(), color);
    }
};

}  // namespace

void Terrace(MeshDefinition& mesh, const ColorPalette& colorsSettings, const GetTerraceHeight& getHeight,
             const SetTerraceHeight& setHeight, float stepHeight, float minHeight, float maxHeight) {
    if (!getHeight || !setHeight) throw Engine::ArgumentNullError(getHeight ? "setHeight" : "getHeight");
    const float stepsPerUnit = 1 / RequireNonZero(stepHeight, "The height of a step");
    // From here on heights are in steps. With a step of 0.5 and heights from 0 to 2, `lowest` is 0
    // and `range` 4, so level 1 asks the palette for 0.25.
    const float lowest = stepsPerUnit * minHeight;
    const float range = RequireNonZero(stepsPerUnit * maxHeight - lowest, "The range of heights");
    const std::vector<Vector3> vertices = mesh.Vertices();
    const std::vector<int> triangles = mesh.Triangles();
    Engine::Mesh3D::CheckTriangles(triangles, vertices.size());

    const auto cornerAt = [&](std::size_t position) {
        const Vector3 vertex = vertices[triangles[position]];
        const float height = getHeight(vertex, stepHeight);
        // Written as a negation so that NaN is refused too. The bound also keeps the conversion to
        // `int` below in range.
        if (!(std::abs(height) < MaxSteps)) throw Engine::OutOfRangeError("A vertex is too many steps high");
        return Corner{vertex, height};
    };
    Slicer slicer{setHeight, stepHeight};
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const Triangle corners{cornerAt(first), cornerAt(first + 1), cornerAt(first + 2)};
        const auto [low, high] = std::ranges::minmax(corners, {}, &Corner::height);
        // Corners at 1.2, 1.5 and 2.3 give the levels 0, 1 and 2: full caps at 0 and 1, then a
        // part cap at 2 with a wall down to 1. Levels outside the given heights ask the palette
        // for ratios outside 0 to 1.
        for (int step = Engine::FloorToInt(low.height) - 1; step <= Engine::FloorToInt(high.height); ++step) {
            const auto level = static_cast<float>(step);
            slicer.Slice(corners, level, colorsSettings.GetColor((level - lowest) / range));
        }
    }
    mesh.SetVertices(std::move(slicer.vertices));
    mesh.SetTriangles(std::move(slicer.triangles));
    mesh.colors = std::move(slicer.colors);
}

void PlaneTerrace(MeshDefinition& mesh, const ColorPalette& colorsSettings, float stepHeight, float minHeight,
                  float maxHeight) {
    // The getter and the setter must measure height the same way, or the slices would not line up
    // with the relief.
    Terrace(mesh, colorsSettings, GetPlaneTerraceHeight, SetPlaneTerraceHeight, stepHeight, minHeight, maxHeight);
}

void SphereTerrace(MeshDefinition& mesh, const ColorPalette& colorsSettings, float stepHeight, float minHeight,
                   float maxHeight) {
    Terrace(mesh, colorsSettings, GetSphereTerraceHeight, SetSphereTerraceHeight, stepHeight, minHeight, maxHeight);
}

// In steps: y = 0.75 with a step of 0.5 gives 1.5.
float GetPlaneTerraceHeight(Vector3 vertex, float stepHeight) {
    return vertex.y / RequireNonZero(stepHeight, "The height of a step");
}

// Takes the height in units of length, not in steps; the slicer multiplies by the step before it
// calls.
Vector3 SetPlaneTerraceHeight(Vector3 vertex, float height) {
    return {vertex.x, height, vertex.z};
}

float GetSphereTerraceHeight(Vector3 vertex, float stepHeight) {
    return glm::length(vertex) / RequireNonZero(stepHeight, "The height of a step");
}

// Keeps the direction from the origin and replaces the distance, which is why `Spherized` can use
// it as well.
Vector3 SetSphereTerraceHeight(Vector3 vertex, float height) {
    return Engine::Normalized(vertex) * height;
}

}  // namespace Vellamir::Common::MeshTools
