#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Drains the colour from its object and its subtree.
class Greyscale final : public Component {
public:
    /// From 0 (unchanged) to 1 (grey, the default).
    float Factor() const { return factor_; }
    void SetFactor(float factor) { factor_ = Clamp01(factor); }

private:
    float factor_ = 1;
};

}  // namespace Vellamir::Engine
