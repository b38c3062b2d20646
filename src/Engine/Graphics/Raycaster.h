#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// While it is disabled, its object and its subtree take no touches.
class Raycaster final : public Component {};

}  // namespace Vellamir::Engine
