#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

class ColorPalette;

/// The height of a vertex, counted in steps of the given size.
using GetTerraceHeight = std::function<float(Engine::Vector3 vertex, float stepHeight)>;
/// The vertex, moved to that height.
using SetTerraceHeight = std::function<Engine::Vector3(Engine::Vector3 vertex, float height)>;

/// Operations on whole meshes. They throw when an index names no vertex, and leave a definition with nothing dirty.
namespace MeshTools {

/// Runs from the vertex of index `x` to that of index `y`.
using Edge = Engine::Vector2Int;

/// Gives every corner of every triangle a vertex of its own, in triangle order. A channel that does not match the
/// vertices is dropped.
void HardenEdge(MeshDefinition& mesh);
void HardenEdge(std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles, std::vector<Engine::Vector2>& uv,
                std::vector<Engine::Color>& colors);
/// The same for an engine mesh, which keeps its texture coordinates alone and gets new normals.
void Split(Engine::Mesh3D& mesh);

/// Cuts every edge into that many parts, and so every triangle into their square. Does nothing below 2. The copies of
/// a point that several triangles share are exactly equal.
void Subdivide(MeshDefinition& mesh, int nEdgeSubdivision);
void Subdivide(std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles, int nEdgeSubdivision);

/// Cuts a relief into flat steps with upright walls, coloured along the palette from `minHeight` to `maxHeight`. Throws
/// when the step is 0 or the two heights are equal.
void Terrace(MeshDefinition& mesh, const ColorPalette& colorsSettings, const GetTerraceHeight& getHeight,
             const SetTerraceHeight& setHeight, float stepHeight, float minHeight, float maxHeight);
/// With heights measured along y.
void PlaneTerrace(MeshDefinition& mesh, const ColorPalette& colorsSettings, float stepHeight, float minHeight,
                  float maxHeight);
/// With heights measured from the origin.
void SphereTerrace(MeshDefinition& mesh, const ColorPalette& colorsSettings, float stepHeight, float minHeight,
                   float maxHeight);
float GetPlaneTerraceHeight(Engine::Vector3 vertex, float stepHeight);
Engine::Vector3 SetPlaneTerraceHeight(Engine::Vector3 vertex, float height);
float GetSphereTerraceHeight(Engine::Vector3 vertex, float stepHeight);
Engine::Vector3 SetSphereTerraceHeight(Engine::Vector3 vertex, float height);

/// A plain copy with every vertex pushed onto the sphere of diameter 1 around the origin.
MeshDefinition Spherized(MeshDefinition& mesh);

/// Turns every face over.
void Reverse(MeshDefinition& mesh);

/// One plain definition out of all the sources, which are destroyed. Where a source lacks a channel, it gets zeros.
/// Throws when there is none.
MeshDefinition Merge(const std::vector<MeshDefinition*>& sources);
/// Copies `source` into the arrays at the two counts, growing them if need be; advances the counts and destroys it.
void ConcatenateMesh(std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<Engine::Vector2>& uv, std::vector<Engine::Color>& colors, int& nVertex, int& nIndex,
                     MeshDefinition& source, bool isFirst);

/// The edges that no triangle runs the other way, once each, in order of appearance.
std::vector<Edge> GetExternalEdges(std::span<const int> triangles);
/// The ends of those edges, once each, in order of appearance.
std::vector<int> GetExternalIndices(std::span<const int> triangles);
/// All the others, ascending.
std::vector<int> GetInternalIndices(std::span<const Engine::Vector3> vertices, std::span<const int> triangles);

/// The indices of the vertices, grouped by exact position (-0 being 0), in order of appearance.
std::vector<std::vector<int>> GroupByPosition(std::span<const Engine::Vector3> vertices);

}  // namespace MeshTools

}  // namespace Vellamir::Common
