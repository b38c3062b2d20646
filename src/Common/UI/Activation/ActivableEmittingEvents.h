#pragma once

#include "Common/UI/Activation/IActivable.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// A switch that announces every write, also one that changes nothing.
class ActivableEmittingEvents final : public Engine::Component, public IActivable {
public:
    /// Raised before the other two.
    Engine::Event<bool> IsActiveUpdated;
    Engine::Event<> Actived;
    Engine::Event<> Deactivated;

    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool active) override;

private:
    bool isActive_ = false;
};

}  // namespace Vellamir::Common
