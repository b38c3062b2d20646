/*
 * Makes a cube by turning one flat plane per closed face into place and merging them. The planes
 * in `planes_` are working copies: `RemoveChunksAt` cuts holes in them ahead of time, and
 * `Assemble` creates the others, merges and drops them all.
 */
#include "Common/Math/Geometry/Meshes/SubdividedCube.h"

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {
namespace {

namespace Axes = Engine::Axes;

struct FaceLayout {
    /// Which components of `NDivision` count its rows and its columns.
    int rows;
    int columns;
    /// The turn that takes the top face to it.
    float degrees;
    Engine::Vector3 axis;
};

// Indexed by the value of `Face`, so the order must match the enum.
constexpr std::array Layouts{
    FaceLayout{0, 2, 0, Axes::Right},      // UP
    FaceLayout{0, 2, 180, Axes::Right},    // DOWN
    FaceLayout{0, 1, -90, Axes::Forward},  // RIGHT
    FaceLayout{0, 1, 90, Axes::Forward},   // LEFT
    FaceLayout{1, 2, 90, Axes::Right},     // FORWARD
    FaceLayout{1, 2, -90, Axes::Right},    // BACKWARD
};

}  // namespace

void SubdividedCube::SetNDivision(Engine::Vector3Int value) {
    // Existing planes keep their old counts, because `PlaneAt` reuses them; they must go when the
    // division changes.
    if (Change(nDivision_, glm::max(value, 2), Stale::Both)) planes_.clear();
}

std::vector<PlaneChunkOut> SubdividedCube::RemoveChunksAt(Face face, std::span<const PlaneChunkIn> chunksIn) {
    // Must come first, as `IsClosed` indexes its array with no check.
    RequireWithin(static_cast<int>(face), 0, NFace - 1, "A face");
    if (!IsClosed(face)) throw Engine::InvalidOperationError("An open face has no chunk to remove");
    return PlaneAt(face, TransformMatrix()).RemoveChunks(chunksIn);
}

MeshDefinition SubdividedCube::Assemble() {
    std::vector<MeshDefinition*> faces;
    for (int face = 0; face < NFace; ++face) {
        if (close_[face]) faces.push_back(&PlaneAt(static_cast<Face>(face), Engine::Identity));
    }
    if (faces.empty()) throw Engine::MissingObjectError("Every face of the cube is open");
    // The pointers lead into `planes_`, whose map nodes stay put as faces are added, so clearing
    // has to wait until the merge is done.
    MeshDefinition merged = MeshTools::Merge(faces);
    planes_.clear();
    return merged;
}

Plane& SubdividedCube::PlaneAt(Face face, const Engine::Matrix4& cube) {
    const FaceLayout& layout = Layouts[static_cast<int>(face)];
    Plane& plane = planes_.try_emplace(face, nDivision_[layout.rows], nDivision_[layout.columns]).first->second;
    const Engine::Quaternion turn = Engine::Turn(layout.degrees, layout.axis);
    // The offset is turned along with the plane: for RIGHT, (0, 0.5, 0) becomes (0.5, 0, 0).
    plane.SetTransformMatrix(cube * Engine::Trs(turn * (0.5F * Axes::Up), turn));
    return plane;
}

}  // namespace Vellamir::Common
