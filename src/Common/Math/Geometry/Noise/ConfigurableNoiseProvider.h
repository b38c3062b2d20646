#pragma once

#include <memory>

#include "Common/Math/Geometry/Noise/NoiseGenerator.h"
#include "Common/Math/Geometry/Noise/NoiseProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Json/JsonFwd.h"

namespace Vellamir::Common {

class ConfigurableNoiseProvider;

using ConfigurableNoiseProviderEventHandler = Engine::Event<ConfigurableNoiseProvider&>;

/// A `NoiseGenerator` whose settings can be stored and watched. `NoiseSettings` says what each of them means.
class ConfigurableNoiseProvider final : public NoiseProvider {
public:
    /// Raised by every setter, also when the value is the same.
    ConfigurableNoiseProviderEventHandler OnChanged;

    int Seed() const override { return settings_.seed; }
    void SetSeed(int value) override { Set(settings_.seed, value); }
    /// Multiplies the coordinates of `GetNoise`, and not those of `Perturb`.
    float Scale() const { return scale_; }
    void SetScale(float value) { Set(scale_, value); }
    float Frequency() const { return settings_.frequency; }
    void SetFrequency(float value) { Set(settings_.frequency, value); }
    Noise::Interpolation InterpolationMethod() const { return settings_.interpolationMethod; }
    void SetInterpolationMethod(Noise::Interpolation value) { Set(settings_.interpolationMethod, value); }
    Noise::Type NoiseType() const { return settings_.noiseType; }
    void SetNoiseType(Noise::Type value) { Set(settings_.noiseType, value); }

    int FractalOctave() const { return settings_.fractalOctave; }
    void SetFractalOctave(int value) { Set(settings_.fractalOctave, value); }
    float FractalGain() const { return settings_.fractalGain; }
    void SetFractalGain(float value) { Set(settings_.fractalGain, value); }
    float FractalLacunarity() const { return settings_.fractalLacunarity; }
    void SetFractalLacunarity(float value) { Set(settings_.fractalLacunarity, value); }
    Noise::Fractal FractalType() const { return settings_.fractalType; }
    void SetFractalType(Noise::Fractal value) { Set(settings_.fractalType, value); }

    float GradientPerturbationAmplitude() const { return settings_.gradientPerturbationAmplitude; }
    void SetGradientPerturbationAmplitude(float value) { Set(settings_.gradientPerturbationAmplitude, value); }

    int CellularDistanceIndex0() const { return settings_.cellularDistanceIndex0; }
    void SetCellularDistanceIndex0(int value) { Set(settings_.cellularDistanceIndex0, value); }
    int CellularDistanceIndex1() const { return settings_.cellularDistanceIndex1; }
    void SetCellularDistanceIndex1(int value) { Set(settings_.cellularDistanceIndex1, value); }
    Noise::Distance CellularDistanceFunction() const { return settings_.cellularDistanceFunction; }
    void SetCellularDistanceFunction(Noise::Distance value) { Set(settings_.cellularDistanceFunction, value); }
    float CellularJitter() const { return settings_.cellularJitter; }
    void SetCellularJitter(float value) { Set(settings_.cellularJitter, value); }
    Noise::CellularReturn CellularReturnType() const { return settings_.cellularReturnType; }
    void SetCellularReturnType(Noise::CellularReturn value) { Set(settings_.cellularReturnType, value); }
    /// Its generator is shared, so later changes to it show here; its `Scale` takes no part. One that leads back to
    /// this provider throws, and changes nothing.
    const std::shared_ptr<ConfigurableNoiseProvider>& CellularLookup() const { return cellularLookup_; }
    void SetCellularLookup(std::shared_ptr<ConfigurableNoiseProvider> value);

    using NoiseProvider::GetNoise;
    float GetNoise(float x, float y) const override;
    float GetNoise(float x, float y, float z) const override;
    Engine::Vector2 Perturb(Engine::Vector2 point) const override { return noiseGenerator_->Perturb(point); }
    Engine::Vector3 Perturb(Engine::Vector3 point) const override { return noiseGenerator_->Perturb(point); }

    /// Hands every setting, and the lookup, to the generator.
    void UpdateNoiseGenerator();

    friend void to_json(Engine::Json& json, const ConfigurableNoiseProvider& provider);
    /// Keeps what the JSON lacks, updates the generator, and raises nothing.
    friend void from_json(const Engine::Json& json, ConfigurableNoiseProvider& provider);

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        UpdateNoiseGenerator();
        OnChanged.Raise(*this);
    }

    std::shared_ptr<NoiseGenerator> noiseGenerator_ = std::make_shared<NoiseGenerator>();
    NoiseSettings settings_;
    float scale_ = 1;
    std::shared_ptr<ConfigurableNoiseProvider> cellularLookup_;
};

}  // namespace Vellamir::Common
