#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/ChallengesChain/ASavedAvailabilityProvider.h"
#include "Common/Serializables/SNullable.h"
#include "Common/Serializables/STimeSpan.h"
#include "Common/Timing/TimeSpot.h"

namespace Vellamir::Common {

/// Available an offset after the from moment or, given a time of day, at that time on the day the offset lands on.
class AvailabilityFromDateTimeOffsetProvider final : public ASavedAvailabilityProvider {
public:
    /// Both are read on activation.
    STimeSpan offset = Engine::TimeSpan::FromDays(1);
    SNullable<TimeSpot> specificTimeSpot{std::nullopt};

    static std::shared_ptr<AvailabilityFromDateTimeOffsetProvider> CreateInstance(
        std::string saveKey, Engine::TimeSpan offset, std::optional<TimeSpot> specificTimeSpot = {});

    Engine::TimeSpan Offset() const { return offset_; }
    void SetOffset(Engine::TimeSpan value) { offset_ = value; }
    std::optional<TimeSpot> SpecificTimeSpot() const { return specificTimeSpot_; }
    void SetSpecificTimeSpot(std::optional<TimeSpot> value) { specificTimeSpot_ = value; }

    Engine::DateTime AvailableDateTime() const override;

private:
    void OnActivated() override;

    Engine::TimeSpan offset_;
    std::optional<TimeSpot> specificTimeSpot_;
};

}  // namespace Vellamir::Common
