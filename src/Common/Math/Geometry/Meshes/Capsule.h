/*
 * Holds the measurements of a capsule, from which its mesh is built. Each setter hands its field
 * and the new value to Change with Stale::Both, and Assemble reads the fields as they stand at the
 * time of the build.
 */
#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Meshes/CompoundMesh.h"

namespace Vellamir::Common {

/// A straight tube of diameter 1 with a hemisphere centred on each end; each end has its own scale.
class Capsule final : public CompoundMesh {
public:
    // The counts are stored as passed; the minimums below are applied by the setters.
    Capsule(Engine::Vector3 startPosition, Engine::Vector3 endPosition, Engine::Vector3 startScale,
            Engine::Vector3 endScale, int nCircleDivision = 12, int nLengthDivision = 2, int nExtrimityDivision = 4)
        : nCircleDivision_(nCircleDivision),
          nLengthDivision_(nLengthDivision),
          nExtrimityDivision_(nExtrimityDivision),
          startScale_(startScale),
          startPosition_(startPosition),
          endScale_(endScale),
          endPosition_(endPosition) {}

    int NCircleDivision() const { return nCircleDivision_; }
    // Three points are the fewest that enclose an area, so a value of 2 is stored as 3.
    void SetNCircleDivision(int value) { Change(nCircleDivision_, std::max(3, value), Stale::Both); }
    /// As for a `CurvedFrustum`: above 0, the build throws.
    int NDivisionToSkip() const { return nDivisionToSkip_; }
    void SetNDivisionToSkip(int value) { Change(nDivisionToSkip_, std::max(0, value), Stale::Both); }
    /// The rings of the tube.
    int NLengthDivision() const { return nLengthDivision_; }
    // A tube needs a ring at each end, hence at least 2.
    void SetNLengthDivision(int value) { Change(nLengthDivision_, std::max(2, value), Stale::Both); }
    /// The bands of a hemisphere.
    int NExtrimityDivision() const { return nExtrimityDivision_; }
    // A value of 1 is stored as 2, for which each sphere is asked for 2 * 2 + 1 = 5 divisions.
    void SetNExtrimityDivision(int value) { Change(nExtrimityDivision_, std::max(2, value), Stale::Both); }
    Engine::Vector3 StartScale() const { return startScale_; }
    // Applies to the start hemisphere and to that end of the tube, whose scale blends towards the
    // end scale along its length.
    void SetStartScale(Engine::Vector3 value) { Change(startScale_, value, Stale::Both); }
    Engine::Vector3 StartPosition() const { return startPosition_; }
    // Moving one end also changes the direction of the axis, and so the facing of both
    // hemispheres.
    void SetStartPosition(Engine::Vector3 value) { Change(startPosition_, value, Stale::Both); }
    Engine::Vector3 EndScale() const { return endScale_; }
    void SetEndScale(Engine::Vector3 value) { Change(endScale_, value, Stale::Both); }
    Engine::Vector3 EndPosition() const { return endPosition_; }
    void SetEndPosition(Engine::Vector3 value) { Change(endPosition_, value, Stale::Both); }

private:
    // Makes its parts anew from the fields at each call, so nothing carries over from an earlier
    // build.
    MeshDefinition Assemble() override;

    int nCircleDivision_;
    // Not a constructor argument: a capsule starts at 0, the one value with which it builds.
    int nDivisionToSkip_ = 0;
    int nLengthDivision_;
    int nExtrimityDivision_;
    Engine::Vector3 startScale_;
    Engine::Vector3 startPosition_;
    Engine::Vector3 endScale_;
    Engine::Vector3 endPosition_;
};

}  // namespace Vellamir::Common
