/*
 * Turns each point of a GeodicSphere into a cell whose corners are the centroids of the triangles
 * around it. Assemble gathers the centroids and pools those of points that share a position;
 * AddCell then sorts them and fans them around a centre. Cells share no vertices with each other.
 */
#include "Common/Math/Geometry/Meshes/DualGeodicSphere.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Meshes/GeodicSphere.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Meshes/VertexGrid.h"
#include "Common/Math/Vector3Tools.h"

namespace Vellamir::Common {
namespace {

using Engine::Vector3;

/// For each vertex, the centroids of the triangles that use it.
std::vector<std::vector<Vector3>> CentroidsAround(std::span<const Vector3> vertices, std::span<const int> triangles) {
    std::vector<std::vector<Vector3>> around(vertices.size());
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const auto corners = triangles.subspan(first, 3);
        const Vector3 centroid = Vector3Tools::GetCentroid(PositionsAt(vertices, corners));
        for (const int corner : corners) around[corner].push_back(centroid);
    }
    return around;
}

void AddCell(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 site,
             std::span<const Vector3> corners) {
    std::vector<AngleVertex> sorted;
    for (const Vector3 corner : corners) {
        // The angle runs about the direction of the site, starting at the first corner. The
        // corners arrive in triangle order, and unsorted they would make the fan cross itself.
        sorted.push_back({Engine::SignedAngle(corner - site, corners.front() - site, site), corner});
    }
    std::ranges::stable_sort(sorted, {}, &AngleVertex::angle);

    const int center = static_cast<int>(vertices.size());
    const int count = static_cast<int>(corners.size());
    vertices.push_back(Vector3Tools::GetCentroid(corners));
    for (const AngleVertex& corner : sorted) vertices.push_back(corner.vertex);
    for (int corner = 1; corner <= count; ++corner) {
        // The modulo closes the fan: with 5 corners, the last triangle joins center + 5 to center
        // + 1.
        AddTriangle(triangles, center + corner % count + 1, center + corner, center);
    }
}

}  // namespace

void DualGeodicSphere::SetQuality(int value) {
    // quality_ starts at -1, so even a first quality of 0 counts as a change and sets nCell_ to
    // 12.
    if (Change(quality_, std::max(0, value), Stale::Both)) nCell_ = QualityToCellNumber(quality_);
}

int DualGeodicSphere::QualityToCellNumber(int quality) {
    return Engine::ToInt(10 * std::pow(quality + 1.0, 2) + 2);
}

int DualGeodicSphere::CellNumberToQuality(int nCell) {
    // For 42 cells this is 4, whose root 2 gives quality 1. Counts under 12 give 0 here and end as
    // -1.
    const int squared = (RequireAtLeast(nCell, 0, "The number of cells") - 2) / 10;
    return Engine::RoundToInt(std::sqrt(squared)) - 1;
}

MeshDefinition DualGeodicSphere::Assemble() {
    GeodicSphere sphere(quality_ + 1);
    const std::vector<Vector3> sites = sphere.Vertices();
    const auto around = CentroidsAround(sites, sphere.Triangles());

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Each copy of a point knows only the triangles that use its own index, so a cell needs the
    // corners of all copies.
    for (const std::vector<int>& copies : MeshTools::GroupByPosition(sites)) {
        std::vector<Vector3> corners;
        for (const int copy : copies) corners.insert(corners.end(), around[copy].begin(), around[copy].end());
        AddCell(vertices, triangles, sites[copies.front()], corners);
    }
    // A cell with 5 corners adds 6 vertices but only 15 indices; the 3 still lacking become zeros,
    // an empty triangle on vertex 0.
    triangles.resize(3 * vertices.size());
    return {std::move(vertices), std::move(triangles)};
}

}  // namespace Vellamir::Common
