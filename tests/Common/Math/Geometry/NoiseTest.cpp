/*
 * Samples a configurable noise provider along a fixed line and judges the settings by the
 * resulting series: bounded, repeatable, as smooth as the type allows, and different from earlier
 * series. The fixture keeps the provider and the series seen so far, and its tests run once in two
 * and once in three dimensions. Settings stay in force from one sample run to the next, so the
 * order of changes within a test matters. The remaining tests cover the lookup provider, JSON,
 * scale and change events.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "Common/Math/Geometry/Noise/ConfigurableNoiseProvider.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using Provider = ConfigurableNoiseProvider;
using Samples = std::vector<float>;

/// Along a slanted line through the origin, some twenty cells long, in steps of a fiftieth of a cell or so.
Samples Walk(const Provider& noise, int dimensions) {
    Samples samples;
    for (int step = -500; step < 500; ++step) {
        const Vector3 point = Vector3(1.3F, -0.9F, 0.7F) * static_cast<float>(step);
        // Two dimensions use the same x and y and drop z. Steps below zero make the line cover
        // negative coordinates as well, where rounding toward zero instead of down would show as a
        // break.
        samples.push_back(dimensions == 2 ? noise.GetNoise(Vector2(point)) : noise.GetNoise(point));
    }
    return samples;
}

// The largest difference between neighbours stands in for continuity. Fewer than two samples give
// 0.
float LargestJump(const Samples& samples) {
    float jump = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        jump = std::max(jump, std::abs(samples[index] - samples[index - 1]));
    }
    return jump;
}

class NoiseTest : public testing::TestWithParam<int> {
protected:
    /// Also expects the settings to give what no earlier ones gave.
    Samples Novel() {
        Samples samples = Walk(noise, GetParam());
        // A set refuses a duplicate, so a setting without effect fails here. The fixture is new
        // for each test and dimension, so series are only compared within one test.
        EXPECT_TRUE(seen.insert(samples).second);
        return samples;
    }

    Provider noise;
    std::set<Samples> seen;
};

TEST_P(NoiseTest, EveryTypeIsItsOwnBoundedAndAsSmoothAsItShouldBe) {
    // Relies on the enumerators being consecutive from 0. One placed after CubicFractal would not
    // be covered.
    for (int index = 0; index <= static_cast<int>(Noise::Type::CubicFractal); ++index) {
        SCOPED_TRACE(index);
        const auto type = static_cast<Noise::Type>(index);
        noise.SetNoiseType(type);
        const Samples samples = Novel();
        const auto [low, high] = std::ranges::minmax(samples);
        // The inner limits of 0.1 rule out a type that is constant or nearly flat.
        EXPECT_TRUE(low >= -1 && low < -0.1F && high > 0.1F && high <= 1) << low << " to " << high;
        // Works both ways: these two types must jump by more than 0.3, and the others must not.
        EXPECT_EQ(LargestJump(samples) > 0.3F, type == Noise::Type::Cellular || type == Noise::Type::WhiteNoise);
        EXPECT_EQ(Walk(noise, GetParam()), samples);
    }
}

TEST_P(NoiseTest, EverySettingOfAFractalCounts) {
    noise.SetNoiseType(Noise::Type::PerlinFractal);
    // The changes add up, since none is undone before the next. Dropping the octaves comes last
    // because gain and lacunarity act from one octave to the next and need several to show.
    const std::function<void()> changes[] = {
        [&] { noise.SetSeed(1); },
        [&] { noise.SetFrequency(0.02F); },
        [&] { noise.SetInterpolationMethod(Noise::Interpolation::Linear); },
        [&] { noise.SetInterpolationMethod(Noise::Interpolation::Hermite); },
        [&] { noise.SetFractalGain(0.8F); },
        [&] { noise.SetFractalLacunarity(3); },
        [&] { noise.SetFractalType(Noise::Fractal::Billow); },
        [&] { noise.SetFractalType(Noise::Fractal::RigidMulti); },
        [&] { noise.SetFractalOctave(0); },
    };
    // Records the series of the default settings, so that the first change has something to differ
    // from.
    Novel();
    for (const auto& change : changes) {
        change();
        EXPECT_THAT(Novel(), testing::Each(testing::FloatNear(0, 1)));
    }
}

TEST_P(NoiseTest, CellularReturnsCombineTheTwoChosenDistances) {
    using enum Noise::CellularReturn;
    noise.SetNoiseType(Noise::Type::Cellular);
    // The comma sets the return type before the samples are taken and yields the samples.
    const auto walk = [&](Noise::CellularReturn kind) { return noise.SetCellularReturnType(kind), Novel(); };
    for (const auto metric : {Noise::Distance::Euclidean, Noise::Distance::Manhattan, Noise::Distance::Natural}) {
        noise.SetCellularDistanceFunction(metric);
        const Samples first = walk(Distance);
        const Samples second = walk(Distance2);
        // The distance to the second nearest point changes gradually even where the nearest point
        // switches, so only small steps are allowed.
        EXPECT_LT(LargestJump(second), 0.03F);
        EXPECT_LT(first[9], second[9]);
        // The combinations are compared exactly at one sample, so they must be computed from the
        // same values that the plain distances return. The quotient is nearest over second
        // nearest, not the reverse.
        EXPECT_EQ(walk(Distance2Add)[9], second[9] + first[9]);
        EXPECT_EQ(walk(Distance2Sub)[9], second[9] - first[9]);
        EXPECT_EQ(walk(Distance2Mul)[9], second[9] * first[9]);
        EXPECT_EQ(walk(Distance2Div)[9], first[9] / second[9]);
    }
    // Still uses the Natural metric and the quotient, which the last pass of the loop left set.
    noise.SetCellularDistanceIndex1(3);
    const Samples furthest = Novel();
    // Far out of range and in the wrong order, the pair still gives the series obtained with 3, so
    // the indexes are limited to the valid range and their order does not matter.
    noise.SetCellularDistanceIndex0(99);
    noise.SetCellularDistanceIndex1(-99);
    EXPECT_EQ(Walk(noise, GetParam()), furthest);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, NoiseTest, testing::Values(2, 3));

TEST(ConfigurableNoiseProvider, ReadsItsLookupAtTheCentreOfACell) {
    const auto cells = std::make_shared<Provider>();
    const auto lookup = std::make_shared<Provider>();
    cells->SetNoiseType(Noise::Type::Cellular);
    // Without jitter the cell points lie on a regular grid, here 100 apart, so (110, 190) belongs
    // to the cell at (100, 200).
    cells->SetCellularJitter(0);
    cells->SetCellularReturnType(Noise::CellularReturn::NoiseLookup);
    EXPECT_THROW(cells->GetNoise(0, 0), MissingObjectError);

    cells->SetCellularLookup(lookup);
    // Changed after it was attached: the provider refers to its lookup and does not copy it.
    lookup->SetSeed(5);
    EXPECT_NEAR(cells->GetNoise(110, 190), lookup->GetNoise(100, 200), 1e-4);
    // Each would look up the other without end. The refused call must leave the lookup as it was,
    // which is null.
    EXPECT_THROW(lookup->SetCellularLookup(cells), ArgumentError);
    EXPECT_EQ(lookup->CellularLookup(), nullptr);

    Provider restored;
    // The cell noise depends on the nested lookup, so equal series show that it was stored too.
    ParseJson(ToJson(*cells)).get_to(restored);
    EXPECT_EQ(Walk(restored, 3), Walk(*cells, 3));
}

TEST(ConfigurableNoiseProvider, ScalesNoiseButNotPerturbationAndReportsEverySet) {
    Provider noise;
    int changes = 0;
    noise.OnChanged.Subscribe([&] { ++changes; });
    const float unscaled = noise.GetNoise(20, 40);
    const Vector3 point(10, 20, 30);
    // Taken before any setting changes, as the reference for the last check. There the amplitude
    // of 3 triples the push, while the scale of 2 leaves it alone.
    const Vector3 push = noise.Perturb(point) - point;
    noise.SetScale(2);
    noise.SetScale(2);
    noise.SetGradientPerturbationAmplitude(3);

    // Setting the scale to the value it already has is reported as well: two scale calls and one
    // amplitude call make 3.
    EXPECT_EQ(changes, 3);
    // A scale of 2 multiplies the coordinates, so (10, 20) now reads what (20, 40) read before.
    EXPECT_EQ(noise.GetNoise(10, 20), unscaled);
    EXPECT_GT(glm::length(push), 0.01F);
    EXPECT_LT(glm::distance(noise.Perturb(point), point + 3.0F * push), 1e-4F);
}

}  // namespace
}  // namespace Vellamir::Common
