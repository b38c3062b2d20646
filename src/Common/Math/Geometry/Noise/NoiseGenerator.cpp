/*
 * Computes noise at 2D and 3D points from the settings alone, and keeps no result between calls.
 * Each public method makes a short-lived `Field` over the generator's settings and lookup, then
 * calls `At` or `Perturbed` on it. `At` multiplies the point by the frequency, which puts it in
 * lattice units, and picks the kind of noise. The fractal kinds pass the function of their plain
 * kind to `Layered`, which sums it over octaves. The randomness comes from `Hash`, which mixes the
 * seed with coordinates, so a change to its steps changes the noise that a seed gives.
 */
#include "Common/Math/Geometry/Noise/NoiseGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Sampling.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {
namespace {

using Seed = std::uint32_t;

[[noreturn]] void ThrowUnknownOption() {
    throw Engine::OutOfRangeError("A noise option has an unknown value");
}

/// Every bit of the input changes about half of those of the output.
std::uint32_t Scramble(std::uint32_t bits) {
    // Each step can be undone, as the factor is odd, so different inputs never share an output.
    // The + 1 moves an input of 0 off 0 in the first round.
    constexpr std::uint32_t Golden = 0x9E3779B1;
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * Golden + 1;
    return bits ^ bits >> 16;
}

/// From -1 to 1.
float Signed(std::uint32_t bits) {
    // The 24 bits that remain fit a float exactly. 0 gives -1, 0x80000000 gives 0, and the largest
    // input stays just below 1.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

/// Every kind of noise, written once for N dimensions. Points are in lattice units, except where the names say `input`.
template <int N>
struct Field {
    using Point = glm::vec<N, float>;

    const NoiseSettings& settings;
    const std::shared_ptr<const NoiseGenerator>& lookup;

    float At(Point input) const {
        using enum Noise::Type;
        const Point point = input * settings.frequency;
        // A negative seed wraps: -1 becomes 4294967295. Being unsigned, it can also be counted up
        // by `Layered` without overflow.
        const auto seed = static_cast<Seed>(settings.seed);
        // clang-format off
        switch (settings.noiseType) {
            case Value:          return ValueAt(seed, point);
            case ValueFractal:   return Layered(&Field::ValueAt, seed, point);
            case Perlin:         return PerlinAt(seed, point);
            case PerlinFractal:  return Layered(&Field::PerlinAt, seed, point);
            case Simplex:        return SimplexAt(seed, point);
            case SimplexFractal: return Layered(&Field::SimplexAt, seed, point);
            case Cellular:       return CellularAt(seed, point);
            // Hashes the point itself and not a node, so the slightest move gives an unrelated
            // value.
            case WhiteNoise:     return Signed(Hash(seed, point));
            case Cubic:          return CubicAt(seed, point);
            case CubicFractal:   return Layered(&Field::CubicAt, seed, point);
        }
        // clang-format on
        ThrowUnknownOption();
    }

    Point Perturbed(Point input) const {
        const auto seed = static_cast<Seed>(settings.seed);
        // The weights of `Blend` add up to 1 and the directions have length 1, so the push is
        // never longer than 1 and the amplitude bounds the move. Only the sampling uses the
        // frequency; the result stays in input units.
        const Point push = Blend(input * settings.frequency, [&](Point node) { return Direction(seed, node); });
        return input + push * settings.gradientPerturbationAmplitude;
    }

    // The lattice. Its nodes stay floats, so that no coordinate can overflow.

    static std::uint32_t Hash(Seed seed, Point point) {
        // The axes are chained rather than summed, so that (1, 2) and (2, 1) do not collide by
        // design.
        std::uint32_t hash = Scramble(seed);
        // Adding 0 turns -0 into +0.
        for (int axis = 0; axis < N; ++axis) hash = Scramble(hash ^ std::bit_cast<std::uint32_t>(point[axis] + 0.0F));
        return hash;
    }

    /// A unit vector, uniform over all directions.
    static Point Direction(Seed seed, Point node) {
        // One more scramble than `Hash` gives, so that the direction of a cell's centre is not
        // tied to its `CellValue`, which comes from the plain hash.
        const std::uint32_t first = Scramble(Hash(seed, node));
        const Engine::Vector2 around = OnUnitCircle(Signed(first) / 2);
        if constexpr (N == 2) {
            return around;
        } else {
            // Bands of equal height on a sphere have equal area, so an even height and an even
            // angle cover it evenly. Height 0.6 leaves a circle of radius 0.8.
            const float height = Signed(Scramble(first));
            return Horizontal(around * std::sqrt(1 - height * height), height);
        }
    }

    /// Visits the nodes of a block that is `width` of them wide along every axis.
    template <class Visit>
    static void ForEachNode(Point first, int width, Visit visit) {
        const int count = N == 2 ? width * width : width * width * width;
        for (int index = 0; index < count; ++index) {
            Point node = first;
            // Reads the index as digits in base `width`, one for each axis: with width 4, index 6
            // is 2 steps along x and 1 along y.
            for (int axis = 0, rest = index; axis < N; ++axis, rest /= width) {
                node[axis] += static_cast<float>(rest % width);
            }
            visit(node);
        }
    }

    /// The sum over the nodes around the point, each weighted along every axis by `kernel` of its distance.
    template <class Kernel, class Sample>
    static auto Convolve(Point point, int reach, Kernel kernel, Sample sample) {
        decltype(sample(point)) sum{};
        // With reach 1 these are the corners of the cell. With reach 2, x = 2.3 visits the nodes 1
        // to 4, at distances 1.3, 0.3, 0.7 and 1.7, so a kernel must be defined up to `reach`.
        ForEachNode(glm::floor(point) - static_cast<float>(reach - 1), 2 * reach, [&](Point node) {
            float weight = 1;
            for (int axis = 0; axis < N; ++axis) weight *= kernel(std::abs(point[axis] - node[axis]));
            sum += weight * sample(node);
        });
        return sum;
    }

    // Each curve keeps Ease(t) + Ease(1 - t) = 1, which `Blend` needs for a true average: Hermite
    // gives 0.84375 at 0.75 and 0.15625 at 0.25. A new curve must keep this.
    float Ease(float t) const {
        switch (settings.interpolationMethod) {
            case Noise::Interpolation::Linear: return t;
            case Noise::Interpolation::Hermite: return t * t * (3 - 2 * t);
            case Noise::Interpolation::Quintic: return t * t * t * (t * (6 * t - 15) + 10);
        }
        ThrowUnknownOption();
    }

    /// Interpolates between the corners of the point's cell.
    template <class Sample>
    auto Blend(Point point, Sample sample) const {
        return Convolve(point, 1, [this](float distance) { return Ease(1 - distance); }, sample);
    }

    // One octave of each smooth kind.

    float ValueAt(Seed seed, Point point) const {
        return Blend(point, [&](Point node) { return Signed(Hash(seed, node)); });
    }

    float PerlinAt(Seed seed, Point point) const {
        const float halfDiagonal = std::sqrt(static_cast<float>(N)) / 2;
        // The sum peaks at the centre of a cell, where each corner is half a diagonal away and all
        // directions may point to it. The division brings that peak to 1. At the nodes themselves
        // the noise is 0.
        return Blend(point, [&](Point node) { return glm::dot(Direction(seed, node), point - node); }) / halfDiagonal;
    }

    float CubicAt(Seed seed, Point point) const {
        // The Catmull-Rom kernel overshoots by up to a quarter along each axis.
        constexpr float Overshoot = 1.25F;
        // It is 1 at distance 0, and 0 at 1 and 2. Halfway between nodes the weights are 0.5625
        // twice and -0.0625 twice, whose sizes add up to 1.25. `Convolve` applies the division
        // once for each axis.
        const auto kernel = [](float d) {
            return (d < 1 ? (1.5F * d - 2.5F) * d * d + 1 : ((2.5F - 0.5F * d) * d - 4) * d + 2) / Overshoot;
        };
        return Convolve(point, 2, kernel, [&](Point node) { return Signed(Hash(seed, node)); });
    }

    float SimplexAt(Seed seed, Point point) const {
        // Brings the largest sum that the corners can reach to 1.
        constexpr float Scale = 99;
        // Skewing adds a multiple of the coordinate sum to each axis, which turns simplexes into
        // halves or sixths of a cube. The factor in `offset` undoes it: about 0.366 and -0.211 in
        // 2D, 1/3 and -1/6 in 3D.
        const float root = std::sqrt(N + 1.0F);
        const auto skewed = [](Point p, float factor) { return p + glm::dot(p, Point(factor)); };
        Point node = glm::floor(skewed(point, (root - 1) / N));
        const auto offset = [&] { return point - skewed(node, (1 / root - 1) / N); };
        const auto influence = [&] {
            // Cut off at 0, because the fourth power would make the negative values of distant
            // corners positive again.
            const float falloff = std::max(0.5F - glm::dot(offset(), offset()), 0.0F);
            return falloff * falloff * falloff * falloff * glm::dot(Direction(seed, node), offset());
        };

        // The corners of the point's simplex are reached by one step along each axis, the furthest along first.
        std::array<int, N> axes;
        std::iota(axes.begin(), axes.end(), 0);
        // The offset is captured before `node` moves. On a tie either order will do: the corner in
        // which they differ is then at least sqrt(0.5) away, and adds nothing.
        std::ranges::sort(axes, {}, [inCell = offset()](int axis) { return -inCell[axis]; });
        float sum = influence();
        for (const int axis : axes) {
            node[axis] += 1;
            sum += influence();
        }
        return Scale * sum;
    }

    float Folded(float noise) const {
        // The ridge is highest where the noise crosses 0. Noise of 0 gives -1 for `Billow` and 1
        // for `RigidMulti`, and noise of 1 or -1 the reverse, so the range is kept.
        const float ridge = 1 - std::abs(noise);
        switch (settings.fractalType) {
            case Noise::Fractal::FBM: return noise;
            case Noise::Fractal::Billow: return 1 - 2 * ridge;
            case Noise::Fractal::RigidMulti: return 2 * ridge * ridge - 1;
        }
        ThrowUnknownOption();
    }

    float Layered(float (Field::*octave)(Seed, Point) const, Seed seed, Point point) const {
        float sum = 0;
        float amplitudes = 0;
        float amplitude = 1;
        for (int index = 0; index < std::max(settings.fractalOctave, 1); ++index) {
            // Each octave has its own seed. With a shared one, the octaves would agree around the
            // origin, which scaling leaves in place.
            sum += amplitude * Folded((this->*octave)(seed++, point));
            // Sizes are summed, so that a negative gain cannot push the result out of range. The
            // first octave adds 1, so the divisor is never 0; a gain of 0.5 over 3 octaves gives
            // 1.75.
            amplitudes += std::abs(amplitude);
            amplitude *= settings.fractalGain;
            point *= settings.fractalLacunarity;
        }
        return sum / amplitudes;
    }

    // Cells.

    struct Cell {
        // Infinity lets the first cells found take the empty ranks. The block in `Nearest` has at
        // least 16 nodes for 4 ranks.
        float distance = std::numeric_limits<float>::infinity();
        Point node{};
        Point center{};
    };
    using NearestCells = std::array<Cell, NoiseSettings::MaxDistanceIndex + 1>;

    float Length(Point offset) const {
        const float manhattan = glm::dot(glm::abs(offset), Point(1));
        switch (settings.cellularDistanceFunction) {
            case Noise::Distance::Euclidean: return glm::length(offset);
            case Noise::Distance::Manhattan: return manhattan;
            case Noise::Distance::Natural: return std::midpoint(glm::length(offset), manhattan);
        }
        ThrowUnknownOption();
    }

    NearestCells Nearest(Seed seed, Point point) const {
        NearestCells nearest;
        ForEachNode(glm::floor(point) - 1.0F, 4, [&](Point node) {
            const Point center = node + settings.cellularJitter * Direction(seed, node);
            Cell cell{Length(center - point), node, center};
            // Keeps the ranks sorted: a nearer cell takes the place and the displaced one moves
            // on. Distance 2 put into 1, 3 gives 1, 2, 3.
            for (Cell& ranked : nearest) {
                if (cell.distance < ranked.distance) std::swap(cell, ranked);
            }
        });
        return nearest;
    }

    float LookupAt(Point center) const {
        // Back to input units, since the lookup applies its own frequency: at 0.01, a centre at
        // 2.5 is read at 250.
        const Point input = settings.frequency == 0 ? center : center / settings.frequency;
        return Required(lookup, "The cellular lookup").GetNoise(input);
    }

    float CellularAt(Seed seed, Point point) const {
        using enum Noise::CellularReturn;
        const NearestCells nearest = Nearest(seed, point);
        const auto distance = [&](int index) {
            return nearest[std::clamp(index, 0, NoiseSettings::MaxDistanceIndex)].distance;
        };
        const auto [first, second] =
            std::minmax({distance(settings.cellularDistanceIndex0), distance(settings.cellularDistanceIndex1)});
        // clang-format off
        switch (settings.cellularReturnType) {
            case CellValue:    return Signed(Hash(seed, nearest[0].node));
            case NoiseLookup:  return LookupAt(nearest[0].center);
            case Distance:     return nearest[0].distance;
            case Distance2:    return second;
            case Distance2Add: return second + first;
            case Distance2Sub: return second - first;
            case Distance2Mul: return second * first;
            // Equal distances give 1, which also covers 0 / 0. Otherwise `second` is the larger
            // and so above 0.
            case Distance2Div: return first == second ? 1 : first / second;
        }
        // clang-format on
        ThrowUnknownOption();
    }
};

}  // namespace

void NoiseGenerator::SetCellularLookup(std::shared_ptr<const NoiseGenerator> lookup) {
    // The walk ends, because every lookup in the chain has passed this same check. It runs before
    // the assignment, so a throw keeps the former lookup.
    for (const NoiseGenerator* link = lookup.get(); link; link = link->cellularLookup_.get()) {
        if (link == this) throw Engine::ArgumentError("A cellular lookup cannot lead back to the noise that reads it");
    }
    cellularLookup_ = std::move(lookup);
}

float NoiseGenerator::GetNoise(Engine::Vector2 point) const {
    return Field<2>{settings, cellularLookup_}.At(point);
}

float NoiseGenerator::GetNoise(Engine::Vector3 point) const {
    return Field<3>{settings, cellularLookup_}.At(point);
}

Engine::Vector2 NoiseGenerator::Perturb(Engine::Vector2 point) const {
    return Field<2>{settings, cellularLookup_}.Perturbed(point);
}

Engine::Vector3 NoiseGenerator::Perturb(Engine::Vector3 point) const {
    return Field<3>{settings, cellularLookup_}.Perturbed(point);
}

}  // namespace Vellamir::Common
