#pragma once

#include <utility>
#include <vector>

#include "Common/Math/Geometry/Curves/ParametricCurve.h"

namespace Vellamir::Common {

/// A curve that is sampled once from its control points, and from then on follows the samples. Evaluating one that has
/// none throws `OutOfRangeError`.
class PointSpline : public ParametricCurve {
public:
    using Points = std::vector<Engine::Vector3>;

    static constexpr int DefaultNSlice = 3;

    Points points;
    /// Samples for each control point.
    int nSlice = DefaultNSlice;
    /// Whether a last stretch leads back to the first sample.
    bool isClosed = false;
    Points controlPoints;

    /// Samples `points` anew. Throws when there are too few control points, or no slice.
    virtual void GenerateSpline() = 0;
    /// The sample at or before `t`; `rest` is how far it is from there to the next.
    int GetIndex(float t, float& rest) const;

protected:
    PointSpline() = default;
    explicit PointSpline(Points samples) : points(std::move(samples)) {}
    PointSpline(Points controls, int slices, bool closed)
        : nSlice(slices), isClosed(closed), controlPoints(std::move(controls)) {}

    Engine::Vector3 GetPointInternal(float t) const override;

    /// The number of control points; throws when the spline cannot be generated from them.
    int CheckedControlCount(int minimum) const;

    /// For `Clone`: a copy that keeps the samples and forgets what they were made from.
    template <class Kind>
    static std::shared_ptr<Kind> SamplesOf(const Kind& spline) {
        auto copy = CopyOf(spline);
        copy->controlPoints.clear();
        copy->nSlice = DefaultNSlice;
        return copy;
    }
};

}  // namespace Vellamir::Common
