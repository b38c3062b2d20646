/*
 * Stores the flag before raising the events, which also happens when the value is unchanged.
 */
#include "Common/UI/Activation/ActivableEmittingEvents.h"

namespace Vellamir::Common {

void ActivableEmittingEvents::SetIsActive(bool active) {
    isActive_ = active;
    IsActiveUpdated.Raise(active);
    (active ? Actived : Deactivated).Raise();
}

}  // namespace Vellamir::Common
