/*
 * Holds the saved progress of one mission and turns it to and from JSON. A changed value clears
 * the flag that says the player has seen the progress, so the two must be set in that order
 * wherever a state is rebuilt.
 */
#include "Common/Missions/MissionProgressState.h"

#include "Engine/Json/Json.h"
#include "Engine/Json/JsonTime.h"

namespace Vellamir::Common {

using Engine::Json;
using Engine::ReadField;

void MissionProgressState::SetValue(int value) {
    // Setting the same value again is not progress, so it must not make seen progress count as
    // new.
    if (value == value_) return;
    value_ = value;
    hasSeenProgress_ = false;
}

// The keys are the save format: one renamed here must be renamed in `from_json` too, and saves
// already written would still hold the old name.
void to_json(Json& json, const MissionProgressState& state) {
    json = {{"Id", state.Id},
            {"CreationDateTime", state.CreationDateTime},
            {"StartDateTime", state.StartDateTime},
            {"HasSeenStart", state.HasSeenStart},
            {"HasBeenClaimed", state.HasBeenClaimed},
            {"LastTrackedStatus", state.LastTrackedStatus},
            {"Value", state.Value()},
            {"PreviousSeenValue", state.PreviousSeenValue()},
            {"HasSeenProgress", state.HasSeenProgress()}};
}

void from_json(const Json& json, MissionProgressState& state) {
    ReadField(json, "Id", state.Id);
    ReadField(json, "CreationDateTime", state.CreationDateTime);
    ReadField(json, "StartDateTime", state.StartDateTime);
    ReadField(json, "HasSeenStart", state.HasSeenStart);
    ReadField(json, "HasBeenClaimed", state.HasBeenClaimed);
    ReadField(json, "LastTrackedStatus", state.LastTrackedStatus);
    // In this order: setting the value clears the flag.
    if (int value = 0; ReadField(json, "Value", value)) state.SetValue(value);
    if (bool seen = false; ReadField(json, "HasSeenProgress", seen)) state.SetHasSeenProgress(seen);
}

}  // namespace Vellamir::Common
