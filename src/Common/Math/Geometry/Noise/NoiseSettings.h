#pragma once

namespace Vellamir::Common {

/// The numbers of these options are stored.
namespace Noise {

enum class Interpolation { Linear, Hermite, Quintic };
enum class Type {
    Value,
    ValueFractal,
    Perlin,
    PerlinFractal,
    Simplex,
    SimplexFractal,
    Cellular,
    WhiteNoise,
    Cubic,
    CubicFractal
};
/// How an octave is shaped: as it is, folded into puffs, or folded into ridges.
enum class Fractal { FBM, Billow, RigidMulti };
/// `Natural` is halfway between the other two, and gives cells curved borders.
enum class Distance { Euclidean, Manhattan, Natural };
/// What a cellular noise gives: a random value for the nearest cell, another noise at its centre, the distance to that
/// centre, or the second of two chosen distances, alone or combined with the first.
enum class CellularReturn {
    CellValue,
    NoiseLookup,
    Distance,
    Distance2,
    Distance2Add,
    Distance2Sub,
    Distance2Mul,
    Distance2Div
};

}  // namespace Noise

struct NoiseSettings {
    /// The rank of the furthest cell that a distance index can name.
    static constexpr int MaxDistanceIndex = 3;

    int seed = 1337;
    /// Features for each unit.
    float frequency = 0.01F;
    /// Of value and Perlin noise, and of the perturbation.
    Noise::Interpolation interpolationMethod = Noise::Interpolation::Quintic;
    Noise::Type noiseType = Noise::Type::Simplex;

    /// Below 1 it counts as 1.
    int fractalOctave = 3;
    /// The amplitude and the frequency of an octave, relative to the one before.
    float fractalGain = 0.5F;
    float fractalLacunarity = 2;
    Noise::Fractal fractalType = Noise::Fractal::FBM;

    /// The furthest that a point is moved.
    float gradientPerturbationAmplitude = 1;

    /// Ranks among the nearest cells, from 0. They are clamped, and the lower one is taken as the first.
    int cellularDistanceIndex0 = 0;
    int cellularDistanceIndex1 = 1;
    Noise::Distance cellularDistanceFunction = Noise::Distance::Euclidean;
    /// How far the centres of the cells lie off the lattice.
    float cellularJitter = 0.45F;
    Noise::CellularReturn cellularReturnType = Noise::CellularReturn::CellValue;
};

}  // namespace Vellamir::Common
