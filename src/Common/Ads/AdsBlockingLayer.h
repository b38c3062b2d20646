#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Makes its object a half-dark layer over all of its parent and above everything, which swallows touches.
class AdsBlockingLayer final : public Engine::Component {
public:
    /// Switches the layer, not this component.
    void SetEnabled(bool enabled);

private:
    void OnCreated() override;
};

}  // namespace Vellamir::Common
