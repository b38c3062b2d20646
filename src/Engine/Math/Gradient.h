#pragma once

#include <vector>

#include "Engine/Math/Color.h"

namespace Vellamir::Engine {

/// Colours along 0..1. With no key it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    /// Between two keys, `Fixed` has the colour of the later one.
    enum class Mode { Blend, Fixed };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys, Mode mode = Mode::Blend);

    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    Mode GetMode() const { return mode_; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> keys_;  // by time
    Mode mode_ = Mode::Blend;
};

}  // namespace Vellamir::Engine
