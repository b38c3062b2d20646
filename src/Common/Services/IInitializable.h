#pragma once

#include "Common/Services/InitializationState.h"

namespace Vellamir::Common {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual Common::InitializationState InitializationState() const = 0;
    /// Starts the initialisation, which may end later.
    virtual void Initialize() = 0;
};

}  // namespace Vellamir::Common
