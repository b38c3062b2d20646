#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Writes the device's identifier into the `ITextView` of its object.
class DeviceIDTextView final : public Engine::Component {
    void OnStarted() override;
};

}  // namespace Vellamir::Common
