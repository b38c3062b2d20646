/*
 * Wraps a noise generator with settings, a coordinate scale and an optional second provider used
 * as cellular lookup, and stores them as JSON. Values are kept in the provider and pushed to the
 * generator by `UpdateNoiseGenerator`. The scale is not pushed: `GetNoise` applies it to the
 * coordinates on each call.
 */
#include "Common/Math/Geometry/Noise/ConfigurableNoiseProvider.h"

#include <utility>

#include "Engine/Json/Json.h"

namespace Vellamir::Common {
namespace {

constexpr const char* LookupKey = "_cellularLookup";

/// Calls `visit` with the stored name and the value of each setting.
void ForEachSetting(auto& settings, auto& scale, auto visit) {
    // Reading and writing share this list, so a setting added here is handled by both. Renaming a
    // key cuts the link to data already saved under the old one.
    visit("_seed", settings.seed);
    visit("_scale", scale);
    visit("_frequency", settings.frequency);
    visit("_interpolationMethod", settings.interpolationMethod);
    visit("_noiseType", settings.noiseType);
    visit("_fractalOctave", settings.fractalOctave);
    visit("_fractalGain", settings.fractalGain);
    visit("_fractalLacunarity", settings.fractalLacunarity);
    visit("_fractalType", settings.fractalType);
    visit("_gradientPerturbationAmplitude", settings.gradientPerturbationAmplitude);
    visit("_cellularDistanceIndex0", settings.cellularDistanceIndex0);
    visit("_cellularDistanceIndex1", settings.cellularDistanceIndex1);
    visit("_cellularDistanceFunction", settings.cellularDistanceFunction);
    visit("_cellularJitter", settings.cellularJitter);
    visit("_cellularReturnType", settings.cellularReturnType);
}

}  // namespace

void ConfigurableNoiseProvider::SetCellularLookup(std::shared_ptr<ConfigurableNoiseProvider> value) {
    // Has to read `value` before the move below empties it.
    noiseGenerator_->SetCellularLookup(value ? value->noiseGenerator_ : nullptr);
    cellularLookup_ = std::move(value);
    OnChanged.Raise(*this);
}

float ConfigurableNoiseProvider::GetNoise(float x, float y) const {
    return noiseGenerator_->GetNoise(scale_ * Engine::Vector2(x, y));
}

float ConfigurableNoiseProvider::GetNoise(float x, float y, float z) const {
    return noiseGenerator_->GetNoise(scale_ * Engine::Vector3(x, y, z));
}

// Needed after `settings_` or `cellularLookup_` is written directly, as `from_json` does.
void ConfigurableNoiseProvider::UpdateNoiseGenerator() {
    noiseGenerator_->settings = settings_;
    noiseGenerator_->SetCellularLookup(cellularLookup_ ? cellularLookup_->noiseGenerator_ : nullptr);
}

void to_json(Engine::Json& json, const ConfigurableNoiseProvider& provider) {
    json = Engine::Json::object();
    ForEachSetting(provider.settings_, provider.scale_, [&](const char* key, auto value) { json[key] = value; });
    // Writes the lookup as a nested object with its own lookup inside, or as null when there is
    // none.
    json[LookupKey] = provider.cellularLookup_ ? Engine::Json(*provider.cellularLookup_) : Engine::Json();
}

void from_json(const Engine::Json& json, ConfigurableNoiseProvider& provider) {
    ForEachSetting(provider.settings_, provider.scale_,
                   [&](const char* key, auto& value) { Engine::ReadField(json, key, value); });
    // A missing key leaves the current lookup alone, while a null removes it.
    if (const auto lookup = json.find(LookupKey); lookup != json.end()) {
        // Loads into a new provider, so one that is shared with other code is not overwritten.
        provider.cellularLookup_ = lookup->is_null() ? nullptr : std::make_shared<ConfigurableNoiseProvider>();
        // The nested call ends by updating the lookup's own generator, so that is ready before the
        // outer one is connected to it.
        if (provider.cellularLookup_) from_json(*lookup, *provider.cellularLookup_);
    }
    // Unlike `SetCellularLookup`, loading does not raise `OnChanged`.
    provider.UpdateNoiseGenerator();
}

}  // namespace Vellamir::Common
