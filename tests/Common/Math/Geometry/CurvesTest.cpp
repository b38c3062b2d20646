/*
 * Exercises parametric curves, the functions that shape them and their JSON form, mostly by
 * comparing analytic results with finite differences or hand-worked points. A curve is sampled by
 * a ratio from 0 to 1, which is first mapped into its start and end window and then moved by its
 * matrix. One factory supplies a curve of each kind, so that the same properties can be checked on
 * all of them. Clones and profiles must stay usable without the object they came from.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "Common/Math/Geometry/Curves/BezierSpline.h"
#include "Common/Math/Geometry/Curves/CatmullRom.h"
#include "Common/Math/Geometry/Curves/Helix.h"
#include "Common/Math/Geometry/Curves/Linear.h"
#include "Common/Math/Geometry/Curves/LinearPath.h"
#include "Common/Math/Geometry/Curves/NURBSSpline.h"
#include "Common/Math/Geometry/Curves/TorusCurve.h"
#include "Common/Math/Geometry/Curves/UniformQuadraticBezier.h"
#include "Common/Math/Geometry/Functions/AlmondParametricFunction.h"
#include "Common/Math/Geometry/Functions/AnimationCurveParametricFunction.h"
#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"
#include "Common/Math/Geometry/Functions/GridParametricFunction.h"
#include "Common/Math/Geometry/ParametricJson.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"
#include "Support/Near.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using Testing::Near;

const PointSpline::Points Controls{{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {5, 1, 2}, {6, -1, 0}};

// Builds new objects on each call, so a test may change windows, matrices and profiles without
// affecting another. A kind added here is also put through the JSON test, which expects it to have
// a stored form unless it is listed there as an exception.
std::vector<CurvePtr> EveryKind() {
    const auto& c = Controls;
    return {std::make_shared<Linear>(c[0], c[2]),
            std::make_shared<LinearPath>(c),
            std::make_shared<Helix>(1, 2, 3, 2),
            std::make_shared<TorusCurve>(3, 1, 1, 3),
            std::make_shared<QuadraticBezier>(c[0], c[1], c[3], c[2]),
            std::make_shared<UniformQuadraticBezier>(c[0], c[1], c[3], c[2]),
            std::make_shared<BezierSpline>(c, 40, false),
            std::make_shared<CatmullRom>(c, 100, true, 0.5F),
            std::make_shared<NURBSSpline>(c, 30, false, 3)};
}

TEST(Curves, TangentsFollowThePointsUnderAWindowAndARotationAndInClones) {
    for (const CurvePtr& curve : EveryKind()) {
        const ParametricCurve& kind = *curve;
        SCOPED_TRACE(typeid(kind).name());
        curve->startRatio = 0.4F;
        curve->endRatio = 0.9F;
        curve->SetTransformMatrix(Trs({1, 2, 3}, Turn(70, glm::normalize(Vector3(1, 1, 0))), Vector3(2)));
        curve->ComputeLength();
        const CurvePtr clone = curve->Clone();
        // The measured length is not copied: a clone reports -1 until its own ComputeLength runs.
        EXPECT_EQ(clone->Length(), -1);
        EXPECT_NE(clone->normalProfile, curve->normalProfile);

        for (const float t : {0.05F, 0.3F, 0.6F, 0.95F}) {
            // A central difference over a ratio step of 0.004. The sampled ratios stay far enough
            // from 0 and 1 for both neighbours to lie on the curve, and only directions are
            // compared because the tangent's length is not fixed.
            const Vector3 direction = glm::normalize(curve->GetPoint(t + 0.002F) - curve->GetPoint(t - 0.002F));
            EXPECT_TRUE(Near(glm::normalize(curve->GetTangent(t)), direction, 0.03F)) << t;
            // A rotation carries Forward onto the direction of travel, the inverse one onto its
            // opposite. Asking the clone shows that it took over the window and the matrix.
            EXPECT_TRUE(Near(clone->GetRotation(t) * Axes::Forward, direction, 0.03F)) << t;
            EXPECT_TRUE(Near(clone->GetInverseRotation(t) * Axes::Forward, -direction, 0.03F)) << t;
            EXPECT_EQ(clone->GetPoint(t), curve->GetPoint(t));
        }
    }
}

TEST(Curves, CurvatureIsTheDerivativeOfTheTangent) {
    const Helix helix(1, 2, 3, 1);
    const QuadraticBezier bezier(Controls[0], Controls[1], Controls[3], Controls[2]);
    // The list type is written out because the two addresses have different pointer types, from
    // which no common element type could be deduced.
    for (const ParametricCurve* curve : std::initializer_list<const ParametricCurve*>{&helix, &bezier}) {
        EXPECT_TRUE(Near(curve->GetTangent(0.3F), (curve->GetPoint(0.305F) - curve->GetPoint(0.295F)) * 100.0F, 0.05F));
        // The two samples are 0.01 apart, so multiplying their difference by 100 gives the
        // derivative. The curvature here is thus the plain second derivative, not the inverse of a
        // radius.
        EXPECT_TRUE(
            Near(curve->GetCurvature(0.3F), (curve->GetTangent(0.305F) - curve->GetTangent(0.295F)) * 100.0F, 0.05F));
    }
    EXPECT_THROW(TorusCurve().GetCurvature(0), NotImplementedError);
    EXPECT_THROW(BezierSpline(Controls).FrenetSerretNormal({0}), NotImplementedError);
}

TEST(Curves, AFrenetProfileOutlivesItsCurve) {
    CurvePtr helix = std::make_shared<Helix>(1, 3, 1);
    helix->normalProfile = helix->FrenetSerretProfile();
    // Replaces the curve the profile was made from by its clone, so the profile has to work
    // without the original.
    helix = helix->Clone();
    helix->SetTransformMatrix(Trs({}, Turn(90, Axes::Forward)));
    // The quarter turn was set on the clone after the profile was made, and still shows in both
    // normals: the matrix is applied when a normal is asked for, not when the profile is created.
    EXPECT_TRUE(Near(helix->GetNormal(0), Axes::Up));
    EXPECT_TRUE(Near(helix->FrenetSerretNormal({0}), Axes::Up));
}

TEST(Curves, AreMeasuredAndSearchedBySamples) {
    Linear line({}, {0, 0, 8});
    // A matrix of zeros does not collapse the line: the length and centroid below are those of the
    // untransformed one.
    line.SetTransformMatrix(Matrix4(0));
    line.startRatio = 0.25F;
    line.endRatio = 0.75F;
    line.ComputeLength();
    line.ComputeCentroid();
    EXPECT_NEAR(line.Length(), 4, 1e-4);
    EXPECT_TRUE(Near(line.Centroid(), {0, 0, 4}));
    float ratio = 0;
    // Five samples fall at ratios 0, 0.25, 0.5, 0.75 and 1, which the window turns into z = 2, 3,
    // 4, 5 and 6. The nearest to 5.2 is 5, and the ratio reported, 0.75, is relative to the
    // window, not to the whole line.
    EXPECT_TRUE(Near(line.GetClosestPoint({7, 0, 5.2F}, ratio, 5), {0, 0, 5}));
    EXPECT_EQ(ratio, 0.75F);
    EXPECT_THROW(line.ComputeCentroid(0), OutOfRangeError);
}

TEST(UniformQuadraticBezier, CoversEqualLengthsInEqualTimes) {
    // The first two points coincide, so a plain Bezier would leave its start at zero speed. Equal
    // spacing means x = 10 * t all along.
    const UniformQuadraticBezier curve({}, {}, {10, 0, 0}, {1, 0, 0}, 200);
    for (const float t : {0.0F, 0.1F, 0.5F, 1.0F}) EXPECT_NEAR(curve.GetPoint(t).x, 10 * t, 0.01);
    // The tangent must still point forward at the start, where the plain derivative would vanish.
    EXPECT_GT(curve.GetTangent(0).x, 0);
}

TEST(Splines, RunBetweenTheirEnds) {
    EXPECT_TRUE(Near(BezierSpline(Controls, 3, false).GetPoint(1), Controls.back()));
    EXPECT_TRUE(Near(BezierSpline(Controls, 3, true).GetPoint(1), Controls.front()));
    const CatmullRom through(Controls, 500);
    // With these arguments the spline begins at the second control, not the first, but does reach
    // the last.
    EXPECT_TRUE(Near(through.GetPoint(0), Controls[1], 0.01F));
    EXPECT_TRUE(Near(through.GetPoint(1), Controls.back(), 0.01F));
    const NURBSSpline polyline({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, 3, false, 1);
    // Degree 1 gives straight legs. Half of the total length would be the corner at (3, 0, 0), but
    // 0.5 gives the middle of the first leg, so this parameter is not a share of the length.
    EXPECT_TRUE(Near(polyline.GetCurve(0.5F), {1.5F, 0, 0}));
    EXPECT_TRUE(Near(polyline.GetCurve(1), {3, 3, 0}));

    EXPECT_THROW(CatmullRom().GetPoint(0), OutOfRangeError);
    EXPECT_THROW(CatmullRom({Controls[0], Controls[1]}, 5), OutOfRangeError);
    EXPECT_THROW(NURBSSpline({}, 3, false, 2), OutOfRangeError);
}

TEST(CatmullRom, SurvivesCoincidentPointsAndVanishingSteps) {
    // Two equal controls and a step of 1e-4 next to one of 1000 make knot intervals that are zero
    // or tiny. Dividing by them unguarded would put infinities or NaN among the points.
    const CatmullRom spline({{-1000, 0, 0}, {0, 0, 0}, {1e-4F, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}}, 50, true);
    EXPECT_EQ(spline.points.size(), 5U * 49);
    for (const Vector3& point : spline.points) EXPECT_TRUE(std::isfinite(glm::length(point)));
}

TEST(ParametricFunctions, ClonesDoNotShareTheirCurves) {
    AlmondParametricFunction almond;
    const FunctionPtr clone = almond.Clone();
    *almond.Width() = Curve::Linear(0, 0, 1, 5);
    // The new width is 2.5 halfway, which gives x = 2, a factor of 0.8. The edit went through the
    // pointer to the curve, so a clone sharing that curve would have changed too.
    EXPECT_TRUE(Near(almond.GetValue({0, 0.5F}), {2, 0, 0}));
    EXPECT_TRUE(Near(clone->GetValue({0, 0.5F}), {0.4F, 0, 0}));
    EXPECT_TRUE(Near(clone->GetValue({0.25F, 0}), {0, 0.6F, 0}));

    // The ease is 3t^2 - 2t^3, whose slope 6t - 6t^2 is 1.5 at 0.5.
    EXPECT_NEAR(AnimationCurveExtender::EvaluateTangent(Curve::EaseInOut(0, 0, 1, 1), 0.5F), 1.5, 0.01);
    // So close to the last key the result is exactly that key's stored slope, 7, instead of one
    // measured between neighbouring samples.
    EXPECT_EQ(AnimationCurveExtender::EvaluateTangent(Curve({{0, 0, 0, 3}, {1, 1, 0, 7}}), 0.9995F), 7);
}

TEST(ParametricFunctions, ReportWhatIsMissing) {
    EXPECT_THROW(GridParametricFunction().GetValue({0.5F}), OutOfRangeError);
    EXPECT_THROW(CustomParametricFunction().GetValue({}), MissingObjectError);
    EXPECT_THROW(AnimationCurveParametricFunction(nullptr, nullptr, nullptr), MissingObjectError);
    EXPECT_THAT([] { AlmondParametricFunction().SetWidth(nullptr); },
                Testing::ThrowsWith("Cannot assign a null animation curve"));
}

TEST(ParametricJson, RestoresTheKindsThatHaveAStoredForm) {
    for (const CurvePtr& curve : EveryKind()) {
        // These two kinds have no stored form, and writing one has to throw instead of losing data
        // silently.
        if (dynamic_cast<BezierSpline*>(curve.get()) || dynamic_cast<NURBSSpline*>(curve.get())) {
            EXPECT_THROW(ParametricJson::Write(curve), NotSupportedError);
            continue;
        }
        // The last key is at 0.2 and the samples below are taken at 0.4, so the normals agree only
        // if the looping wrap mode is stored along with the keys.
        const auto swing = std::make_shared<Curve>(Curve({{0, 1, 0, 2}, {0.2F, 3}}, Curve::Wrap::Loop));
        curve->normalProfile = std::make_shared<AnimationCurveParametricFunction>(swing, swing, swing);
        curve->startRatio = 0.2F;
        curve->SetTransformMatrix(Trs({1, 2, 3}, Turn(30, Axes::Up)));
        // Goes through actual text, not just the JSON tree, so numbers must be written precisely
        // enough for the exact comparisons below.
        const CurvePtr restored = ParametricJson::ReadCurve(ParseJson(WriteJson(ParametricJson::Write(curve))));
        EXPECT_EQ(restored->GetMatrix(0.4F), curve->GetMatrix(0.4F));
        EXPECT_EQ(restored->GetNormal(0.4F), curve->GetNormal(0.4F));
    }
    EXPECT_THROW(ParametricJson::ReadCurve(ParseJson(R"({"type": "Spiral"})")), JsonError);
}

TEST(ParametricJson, ReadsAnAlmondUnderItsFormerNames) {
    const FunctionPtr almond = ParametricJson::ReadFunction(
        ParseJson(R"({"type": "AlmondParametricFunction", "width": {"keys": [[0, 5, 0, 0]]}})"));
    // A single key makes the width a constant 5, and 5 * 0.8 = 4.
    EXPECT_TRUE(Near(almond->GetValue({0, 0}), {4, 0, 0}));
}

}  // namespace
}  // namespace Vellamir::Common
