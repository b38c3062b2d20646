#pragma once

#include <memory>
#include <vector>

#include "Common/ChallengesChain/AvailabilityInterfaces.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// Available once all of its providers are.
class MaxAvailableDateTimeProvider final : public Engine::Asset, public IAvailableDateTimeProvider {
public:
    /// An entry that is no `IAvailableDateTimeProvider` is logged on every read, and skipped.
    std::vector<std::shared_ptr<Engine::Asset>> availabilityFromDateTimeProviderObjs;

    Engine::DateTime AvailableDateTime() const override;
};

}  // namespace Vellamir::Common
