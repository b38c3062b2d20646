#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "Common/Math/Geometry/Meshes/CompoundMesh.h"
#include "Common/Math/Geometry/Meshes/Plane.h"

namespace Vellamir::Common {

enum class Face { UP, DOWN, RIGHT, LEFT, FORWARD, BACKWARD };

/// A cube of side 1 made of one `Plane` for each face that is closed. With none closed, its build throws.
class SubdividedCube : public CompoundMesh {
public:
    explicit SubdividedCube(Engine::Vector3Int nDivision) { SetNDivision(nDivision); }

    /// The points on the edges along z, y and x, in that order; at least 2 each. A change forgets removed chunks.
    Engine::Vector3Int NDivision() const { return nDivision_; }
    void SetNDivision(Engine::Vector3Int value);

    bool CloseUp() const { return IsClosed(Face::UP); }
    void SetCloseUp(bool value) { SetClosed(Face::UP, value); }
    bool CloseDown() const { return IsClosed(Face::DOWN); }
    void SetCloseDown(bool value) { SetClosed(Face::DOWN, value); }
    bool CloseRight() const { return IsClosed(Face::RIGHT); }
    void SetCloseRight(bool value) { SetClosed(Face::RIGHT, value); }
    bool CloseLeft() const { return IsClosed(Face::LEFT); }
    void SetCloseLeft(bool value) { SetClosed(Face::LEFT, value); }
    bool CloseForward() const { return IsClosed(Face::FORWARD); }
    void SetCloseForward(bool value) { SetClosed(Face::FORWARD, value); }
    bool CloseBackward() const { return IsClosed(Face::BACKWARD); }
    void SetCloseBackward(bool value) { SetClosed(Face::BACKWARD, value); }

    /// Cuts holes in a face for the next build, and that one alone; it marks nothing dirty. Throws for an open face.
    std::vector<PlaneChunkOut> RemoveChunksAt(Face face, std::span<const PlaneChunkIn> chunksIn);

protected:
    MeshDefinition Assemble() override;

private:
    static constexpr int NFace = 6;

    bool IsClosed(Face face) const { return close_[static_cast<int>(face)]; }
    void SetClosed(Face face, bool value) { Change(close_[static_cast<int>(face)], value, Stale::Both); }
    /// The plane of a face, made if need be, and set on a cube that has this transform.
    Plane& PlaneAt(Face face, const Engine::Matrix4& cube);

    Engine::Vector3Int nDivision_{};
    std::array<bool, NFace> close_{true, true, true, true, true, true};
    std::map<Face, Plane> planes_;
};

}  // namespace Vellamir::Common
