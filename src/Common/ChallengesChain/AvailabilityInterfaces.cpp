/*
 * Compares the available moment with the clock on each call, so the answer can change between two
 * calls.
 */
#include "Common/ChallengesChain/AvailabilityInterfaces.h"

#include <algorithm>

namespace Vellamir::Common {

using namespace Engine;

TimeSpan IAvailableDateTimeProvider::PendingTimeBeforeBeingAvailable() const {
    return std::max(AvailableDateTime() - DateTime::Now(), TimeSpan::Zero());
}

// At the exact moment it is already available, with a pending time of zero.
Availability IAvailableDateTimeProvider::Availability() const {
    return AvailableDateTime() <= DateTime::Now() ? Availability::Available : Availability::Unavailable;
}

}  // namespace Vellamir::Common
