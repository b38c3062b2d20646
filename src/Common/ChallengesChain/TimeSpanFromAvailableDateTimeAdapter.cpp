/*
 * Resolves a provider on each read and asks it for the time left. A provider set in code wins over
 * the serialized asset, which is cast anew whenever it is needed.
 */
#include "Common/ChallengesChain/TimeSpanFromAvailableDateTimeAdapter.h"

#include <utility>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

std::shared_ptr<IAvailableDateTimeProvider> TimeSpanFromAvailableDateTimeAdapter::AvailabilityFromDateTimeProvider()
    const {
    if (availabilityFromDateTimeProvider_) return availabilityFromDateTimeProvider_;
    // The cast gives null for a missing asset and for one of another type, and TimeSpan turns both
    // into the same error.
    return std::dynamic_pointer_cast<IAvailableDateTimeProvider>(availabilityFromDateTimeProviderObj);
}

void TimeSpanFromAvailableDateTimeAdapter::SetAvailabilityFromDateTimeProvider(
    std::shared_ptr<IAvailableDateTimeProvider> provider) {
    // Since null is refused, a provider set in code can be replaced but not cleared.
    if (!provider) throw Engine::ArgumentNullError("AvailabilityFromDateTimeProvider");
    availabilityFromDateTimeProvider_ = std::move(provider);
}

Engine::TimeSpan TimeSpanFromAvailableDateTimeAdapter::TimeSpan() const {
    const auto provider = AvailabilityFromDateTimeProvider();
    if (!provider) {
        throw Engine::InvalidOperationError(
            "The countdown has no provider. Action: set AvailabilityFromDateTimeProvider");
    }
    return provider->PendingTimeBeforeBeingAvailable();
}

}  // namespace Vellamir::Common
