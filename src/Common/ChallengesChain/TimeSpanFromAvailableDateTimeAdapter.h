#pragma once

#include <memory>

#include "Common/ChallengesChain/AvailabilityInterfaces.h"
#include "Common/UI/Text/ITimeSpanProvider.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Feeds a countdown with the time left until a provider is available.
class TimeSpanFromAvailableDateTimeAdapter final : public Engine::Component, public ITimeSpanProvider {
public:
    /// An `IAvailableDateTimeProvider`, used when none was set in code.
    std::shared_ptr<Engine::Asset> availabilityFromDateTimeProviderObj;

    /// Null when there is none.
    std::shared_ptr<IAvailableDateTimeProvider> AvailabilityFromDateTimeProvider() const;
    /// Throws for null.
    void SetAvailabilityFromDateTimeProvider(std::shared_ptr<IAvailableDateTimeProvider> provider);

    /// Throws when there is no provider.
    Engine::TimeSpan TimeSpan() const override;

private:
    std::shared_ptr<IAvailableDateTimeProvider> availabilityFromDateTimeProvider_;
};

}  // namespace Vellamir::Common
