/*
 * Turns decibels into gain factors along a chain of groups, and finds groups by parameter name for
 * reading and setting their level.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Vellamir::Engine {

float AudioMixerGroup::Gain() const {
    constexpr float LoudestDecibels = 20;
    // Read once, since another thread may change it between the comparison and the power.
    const float decibels = decibels_;
    // 20 dB is the cap, a factor of 10, and -20 dB gives 0.1. Under a parent at -20 dB that makes
    // 0.01.
    const float own = decibels > SilentDecibels ? std::pow(10.0F, std::min(decibels, LoudestDecibels) / 20) : 0;
    return parent_ ? own * parent_->Gain() : own;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& volumeParameter,
                                                      std::shared_ptr<const AudioMixerGroup> parent) {
    // A name used before now leads to the new group; holders of the old one keep it, but
    // `SetFloat` no longer reaches it.
    return groups_[volumeParameter] = std::make_shared<AudioMixerGroup>(std::move(parent));
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto group = groups_.find(parameter);
    return group == groups_.end() ? std::nullopt : std::optional(group->second->Decibels());
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const auto group = groups_.find(parameter);
    if (group == groups_.end()) return false;
    group->second->SetDecibels(decibels);
    return true;
}

}  // namespace Vellamir::Engine
