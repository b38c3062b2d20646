#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layout.h"

namespace Vellamir::Common {

/// Keeps its object, such as an icon, on the middle line of the sector above it.
class UISectorLayoutElement final : public Engine::Component, public Engine::ILayoutController {
public:
    float distFromCenter = 0;

    void UpdateView();
    void ApplyLayout(Engine::Axis /*axis*/) override { UpdateView(); }
};

}  // namespace Vellamir::Common
