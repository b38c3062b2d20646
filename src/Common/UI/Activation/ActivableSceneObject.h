#pragma once

#include "Common/UI/Activation/IActivable.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// The active flag of its object.
class ActivableSceneObject final : public Engine::Component, public IActivable {
public:
    bool IsActive() const override { return Owner().IsActive(); }
    void SetIsActive(bool active) override { Owner().SetActive(active); }
};

}  // namespace Vellamir::Common
