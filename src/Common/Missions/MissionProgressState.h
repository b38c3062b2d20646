#pragma once

#include "Engine/Json/JsonFwd.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::Common {

/// Saved as its number.
enum class MissionStatus {
    /// Only as the last tracked status, when there is none yet.
    None = -1,
    Upcoming = 0,
    New = 1,
    JustProgressed = 2,
    InProgress = 3,
    Completed = 4,
    Claimed = 5,
    Expired = 6,
};

/// What is saved of one mission. Its status is not: that follows from this and the clock.
class MissionProgressState {
public:
    int Id = 0;
    Engine::DateTime CreationDateTime;
    Engine::DateTime StartDateTime;
    /// The player has seen it in the list.
    bool HasSeenStart = false;
    bool HasBeenClaimed = false;
    MissionStatus LastTrackedStatus = MissionStatus::None;

    int Value() const { return value_; }
    /// A new value has not been seen.
    void SetValue(int value);

    bool HasSeenProgress() const { return hasSeenProgress_; }
    void SetHasSeenProgress(bool seen) { hasSeenProgress_ = seen; }

    /// What the last toast of this run showed.
    int PreviousSeenValue() const { return previousSeenValue_; }
    void UpdatePreviousSeenValue() { previousSeenValue_ = value_; }

private:
    bool hasSeenProgress_ = false;
    int previousSeenValue_ = 0;
    int value_ = 0;
};

void to_json(Engine::Json& json, const MissionProgressState& state);
void from_json(const Engine::Json& json, MissionProgressState& state);

}  // namespace Vellamir::Common
