/*
 * Checks numeric and geometric helpers at the inputs where they could easily go wrong: values
 * beyond a range, reversed ranges, integer limits, NaN, empty lists and axes that aren't of unit
 * length. Results are compared with numbers worked out by hand or, for random and generated
 * points, with properties such as a sum, a distance or an angle. Unusable arguments must surface
 * as engine exceptions.
 */
#include <climits>
#include <numeric>

#include <gmock/gmock.h>

#include "Common/Math/MathTools.h"
#include "Common/Math/QuaternionTools.h"
#include "Common/Math/Vector2Tools.h"
#include "Common/Math/Vector3Tools.h"
#include "Engine/Core/Error.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using namespace MathTools;
using namespace Vector3Tools;
using Engine::Vector2;
using Engine::Vector3;
using MathToolsTest = Testing::EngineTest;

TEST_F(MathToolsTest, TheFormsOfRemapDifferBeyondAndAgainstTheRange) {
    const auto identity = Engine::Curve::Linear(0, 0, 1, 1);
    // Loose numbers extrapolate: 15 lies 1.5 times along 0 to 10, giving 100 + 1.5 * 100 = 250.
    // The form taking ranges stops at 200, so the two aren't interchangeable.
    EXPECT_EQ(Remap(15, 0, 10, 100, 200), 250);
    EXPECT_EQ(Remap(15, {0, 10}, {100, 200}), 200);
    // Going from 10 down to 0, the value 2 is (2 - 10) / (0 - 10) = 0.8 of the way. The form
    // taking ranges yields 0 for the same reversed numbers.
    EXPECT_FLOAT_EQ(RemapClampedWithCurve(2, 10, 0, 0, 1, identity), 0.8F);
    EXPECT_EQ(RemapClampedWithCurve(2, {10, 0}, {0, 1}, identity), 0);
}

TEST_F(MathToolsTest, RemaindersSamplesAndVariance) {
    // The remainder takes the divisor's sign: 5 = -2 * -3 - 1. The last two rows guard against
    // overflow, since neither INT_MIN / -1 nor INT_MAX - 1 + INT_MAX fits an int.
    for (const auto& [lhs, rhs, remainder] :
         {std::array{-7, 3, 2}, {5, -3, -1}, {INT_MIN, -1, 0}, {INT_MAX - 1, INT_MAX, INT_MAX - 1}}) {
        EXPECT_EQ(PositiveModulo(lhs, rhs), remainder);
    }
    EXPECT_THROW(PositiveModulo(1, 0), Engine::ArgumentError);

    const std::vector<float> values{0, 10, 20};
    // Over three values 0.25 falls at index 0.5, halfway between 0 and 10. Coefficients outside 0
    // to 1 clamp to an end, and NaN gives the first value.
    for (const auto& [coeff, sample] : {std::array{0.25F, 5.F}, {1, 20}, {1e30F, 20}, {-0.5F, 0}, {NAN, 0}}) {
        EXPECT_EQ(Sample(values, coeff), sample);
    }
    // Divides by one less than the count: (100 + 0 + 100) / 2 = 100.
    EXPECT_EQ(EstimateVariance(values), 100);
}

TEST_F(MathToolsTest, RandomSplitsAddUpAndWeightsCount) {
    int heavy = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const int count = 1 + draw % 6;
        const auto numbers = SplitTotalIntoRandomNumbers(100, count, {0, 1});
        EXPECT_EQ(std::ssize(numbers), count);
        EXPECT_EQ(std::reduce(numbers.begin(), numbers.end()), 100);
        EXPECT_THAT(numbers, testing::Each(testing::Ge(0)));
        // Pairs are value and weight, so three draws in four add 1, about 300 in 400. Drawing the
        // weightless 1000 even once would break the tolerance.
        heavy += GetRandomFromWeightedValues<int>({{0, 1}, {1000, 0}, {1, 3}});
    }
    EXPECT_NEAR(heavy, 300, 40);
    EXPECT_THROW(GetRandomFromWeightedValues<int>({}), Engine::ArgumentError);
}

TEST_F(MathToolsTest, SegmentsMeetWhenTheyCrossTouchOrOverlap) {
    const std::vector<std::tuple<Vector2, Vector2, Vector2, std::optional<Vector2>>> fromOrigin{
        {{2, 0}, {1, -1}, {1, 1}, {{1, 0}}},  {{2, 0}, {2, 0}, {2, 2}, {{2, 0}}}, {{2, 0}, {0, 1}, {2, 1}, {}},
        {{4, 0}, {6, 0}, {2, 0}, {{3, 0}}},   {{2, 0}, {2, 0}, {4, 0}, {{2, 0}}}, {{4, 0}, {5, 0}, {6, 0}, {}},
        {{1, 1}, {1, 0}, {0, 1}, {{.5, .5}}}, {{0, 0}, {-1, 0}, {1, 0}, {}},      {{2, 0}, {1, 1}, {1, 2}, {}},
    };
    for (const auto& [end, otherStart, otherEnd, expected] : fromOrigin) {
        // Starts at a point that no row expects, which shows that a miss resets it to zero.
        Vector2 point{9, 9};
        EXPECT_EQ(Vector2Tools::IntersectLineSegments2D({}, end, otherStart, otherEnd, point), expected.has_value());
        EXPECT_EQ(point, expected.value_or(Vector2{}));
    }
}

TEST_F(MathToolsTest, PointSetsLieOnTheirShapes) {
    const Vector3 origin{1, 2, 3};
    for (const Vector3 axis : {Vector3{0, 2, 0}, Vector3{0, -1, 0}, Vector3{1, 2, -3}}) {
        for (const Vector3 point : PointsOnCircle(5, 2, axis, origin)) {
            EXPECT_NEAR(glm::distance(point, origin), 2, 1e-4);
            EXPECT_NEAR(glm::distance(PointProjectedOnPlane(point + axis, origin, axis), point), 0, 1e-4);
            EXPECT_GE(glm::dot(glm::normalize(GetRandomVectorOnCone(axis, 60)), glm::normalize(axis)), 0.4999);
        }
    }
    // A negative subdivision still leaves the 2 * 2 * 2 corners; one subdivision gives the 3 * 3 *
    // 3 grid without its centre, 26 points.
    EXPECT_EQ(GetPointsFromCubeOnSphere(-3, 1, origin).size(), 8U);
    const auto fromCube = GetPointsFromCubeOnSphere(1, 1, origin);
    EXPECT_EQ(fromCube.size(), 26U);
    EXPECT_NEAR(glm::distance(GetCentroid(fromCube), origin), 0, 1e-4);
    EXPECT_NEAR(glm::length(GetCentroid(GetUniformPointsOnSphere(200, 1))), 0, 0.01);

    // Two candidates are equally near, and the earlier one wins.
    EXPECT_EQ(GetNearestVector({}, std::vector<Vector3>{{5, 0, 0}, {1, 0, 0}, {-1, 0, 0}}), Vector3(1, 0, 0));
    EXPECT_THROW(GetNearestVector({}, {}), Engine::ArgumentError);
    EXPECT_THROW(GetUniformPointsOnSphere(-1, 1), Engine::OutOfRangeError);
}

TEST_F(MathToolsTest, ADampedRotationArrivesGradually) {
    const Engine::Quaternion target = glm::angleAxis(2.0F, Vector3(0, 0, 1));
    Engine::Quaternion rotation(1, 0, 0, 0);
    float velocity = 0;
    int frames = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            ++frames;
            rotation = QuaternionTools::SmoothDamp(rotation, target, velocity, 0.3F);
            // Exact equality is intended: the damping has to land on the target, not just approach
            // it for ever.
            return rotation == target;
        },
        3));
    EXPECT_GT(frames, 30);
}

}  // namespace
}  // namespace Vellamir::Common
