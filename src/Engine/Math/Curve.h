#pragma once

#include <vector>

namespace Vellamir::Engine {

/// A cubic curve through keys. With no key it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    /// What lies beyond the first and the last key.
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    Wrap GetWrap() const { return wrap_; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys_;  // by time
    Wrap wrap_ = Wrap::Clamp;
};

}  // namespace Vellamir::Engine
