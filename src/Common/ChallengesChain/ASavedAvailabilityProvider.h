#pragma once

#include <string>

#include "Common/ChallengesChain/AvailabilityInterfaces.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// A provider whose from moment lives in the save store. Absent or unreadable, it is the minimum date-time.
class ASavedAvailabilityProvider : public Engine::Asset, public IAvailabilityFromDateTimeProvider {
public:
    /// The save key.
    std::string guid;

    Engine::DateTime FromDateTime() const override;
    void SetFromDateTime(Engine::DateTime from) override;
    void SetNowAsFromDateTime() { SetFromDateTime(Engine::DateTime::Now()); }
    void SetMinDateAsFromDateTime() { SetFromDateTime(Engine::DateTime::MinValue()); }
};

}  // namespace Vellamir::Common
