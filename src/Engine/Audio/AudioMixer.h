#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vellamir::Engine {

/// A volume control that sounds are routed through, and after it through its parent.
class AudioMixerGroup {
public:
    /// At this level and below, a group is silent.
    static constexpr float SilentDecibels = -80;

    explicit AudioMixerGroup(std::shared_ptr<const AudioMixerGroup> parent) : parent_(std::move(parent)) {}

    float Decibels() const { return decibels_; }
    void SetDecibels(float decibels) { decibels_ = decibels; }
    /// The factor that it and its ancestors apply. Any thread may ask.
    float Gain() const;

private:
    std::shared_ptr<const AudioMixerGroup> parent_;
    std::atomic<float> decibels_ = 0;
};

/// A tree of groups, whose volumes are exposed as named parameters in decibels.
class AudioMixer {
public:
    /// A new group at 0 dB.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& volumeParameter,
                                              std::shared_ptr<const AudioMixerGroup> parent = {});

    /// Nothing, or false, when there is no such parameter.
    std::optional<float> GetFloat(const std::string& parameter) const;
    bool SetFloat(const std::string& parameter, float decibels);

private:
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace Vellamir::Engine
