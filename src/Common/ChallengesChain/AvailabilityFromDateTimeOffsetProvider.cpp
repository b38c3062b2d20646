/*
 * Adds the offset to the saved from moment, working from copies of the public fields that are
 * taken on activation.
 */
#include "Common/ChallengesChain/AvailabilityFromDateTimeOffsetProvider.h"

#include <utility>

namespace Vellamir::Common {

using namespace Engine;

std::shared_ptr<AvailabilityFromDateTimeOffsetProvider> AvailabilityFromDateTimeOffsetProvider::CreateInstance(
    std::string saveKey, TimeSpan offset, std::optional<TimeSpot> specificTimeSpot) {
    return Create<AvailabilityFromDateTimeOffsetProvider>([&](auto& provider) {
        provider.guid = std::move(saveKey);
        provider.offset = offset;
        provider.specificTimeSpot = specificTimeSpot;
    });
}

DateTime AvailabilityFromDateTimeOffsetProvider::AvailableDateTime() const {
    const DateTime due = FromDateTime() + offset_;
    // From Monday 18:00 with a one-day offset, a time spot of 09:00 gives Tuesday 09:00, 15 hours
    // later and not 24.
    return specificTimeSpot_ ? due.Date() + *specificTimeSpot_ : due;
}

// Replaces whatever `SetOffset` and `SetSpecificTimeSpot` gave since the last activation.
void AvailabilityFromDateTimeOffsetProvider::OnActivated() {
    offset_ = offset.GetValue();
    specificTimeSpot_ = specificTimeSpot.NullableValue();
}

}  // namespace Vellamir::Common
