#pragma once

#include "Common/System/APlayable.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// The play/pause machine on a scene object.
class APlayableComponent : public Engine::Component, public APlayable {
protected:
    void OnRemoved() override { APlayable::OnRemoved(); }
};

}  // namespace Vellamir::Common
