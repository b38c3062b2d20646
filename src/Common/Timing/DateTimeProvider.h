#pragma once

#include "Common/Services/InitializableAsset.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::Common {

/// A clock that has to be initialised before it tells the time.
class DateTimeProvider : public InitializableAsset {
public:
    /// Throws until it is initialised.
    Engine::DateTime GetNow() const;

protected:
    virtual Engine::DateTime InternalGetNow() const = 0;
};

}  // namespace Vellamir::Common
