/*
 * GetNow reaches a subclass's InternalGetNow only after initialisation.
 */
#include "Common/Timing/DateTimeProvider.h"

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

Engine::DateTime DateTimeProvider::GetNow() const {
    if (!IsInitialized()) throw Engine::Error("");
    return InternalGetNow();
}

}  // namespace Vellamir::Common
