/*
 * Folds a list of providers into the latest of their moments, so that the slowest one decides.
 */
#include "Common/ChallengesChain/MaxAvailableDateTimeProvider.h"

#include <algorithm>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

using namespace Engine;

DateTime MaxAvailableDateTimeProvider::AvailableDateTime() const {
    DateTime latest = DateTime::MinValue();
    for (const auto& entry : availabilityFromDateTimeProviderObjs) {
        if (const auto* provider = dynamic_cast<const IAvailableDateTimeProvider*>(entry.get())) {
            latest = std::max(latest, provider->AvailableDateTime());
        } else {
            Log::Exception(Engine::Error("Invalid or null provider serialized on " + name), this);
        }
    }
    // Still MinValue when the list is empty or every entry was skipped, so no wait results.
    return latest;
}

}  // namespace Vellamir::Common
