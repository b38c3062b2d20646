#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "Common/Missions/MissionConfig.h"
#include "Common/Missions/MissionProgressState.h"
#include "Common/Rewards/Reward.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::Common {

/// One mission: a goal, a period and a reward. The game derives from it to say what advances it. Shared-owned.
class MissionController : public Engine::Object {
public:
    using TrackingParameters = std::map<std::string, std::variant<std::string, std::uint32_t, float>>;

    /// Adopts `state` when it is this mission's; otherwise starts afresh at `startDateTime`.
    MissionController(MissionConfig config, std::optional<MissionProgressState> state, Engine::DateTime startDateTime);

    /// After any change of the state, and on expiry.
    Engine::Event<MissionController&> Updated;

    /// Starts, and stops, listening to what advances it. Either may be called twice in a row.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    const MissionConfig& Config() const { return config_; }
    const MissionProgressState& State() const { return state_; }

    /// A completed mission stays so, past its period, until it is claimed.
    MissionStatus Status() const;
    /// Started, and neither completed nor expired.
    bool IsOnGoing() const;
    /// Neither claimed nor expired.
    bool IsVisibleInUI() const;
    bool IsWithinPeriod() const;
    /// Periods follow the wall clock, but these two are real time: they count an hour that daylight saving adds.
    Engine::TimeSpan RemainingTime() const;
    Engine::TimeSpan UpcomingTime() const;

    int GetValue() const { return state_.Value(); }
    int GetPreviousSeenValue() const { return state_.PreviousSeenValue(); }
    void UpdatePreviousSeenValue() { state_.UpdatePreviousSeenValue(); }
    bool HasSeenProgress() const { return state_.HasSeenProgress(); }
    MissionStatus LastTrackedStatus() const { return state_.LastTrackedStatus; }

    // Progress only rises, stops at the goal, and is ignored unless the mission is on-going.
    void IncreaseByOne() { IncreaseBy(1); }
    void IncreaseBy(int value);
    void SetTo(int value) { RaiseTo(value); }

    void MarkStartSeen();
    void MarkProgressSeen();
    void MarkStatusAsTracked();

    /// Chosen once: the alternate one when the player owns the first.
    const Reward& GetReward();
    /// Pays a completed mission and marks it as claimed, both at once; the task then waits for the popup.
    Engine::Task<> ClaimReward(bool showPopup);
    /// Offers an advert that starts an upcoming mission now. Does not wait for it.
    Engine::Task<> UnlockWithAd();
    /// For developers: ends the period in five seconds.
    void Expire();

    TrackingParameters GetTrackingParameters() const;

protected:
    /// Stands in for a reward id that gives nothing.
    virtual Reward GetDefaultReward() const = 0;

private:
    Engine::DateTime EndDateTime() const;
    void RaiseTo(std::int64_t value);
    Reward ParseReward(const std::string& id) const;
    void StartNow();
    void ScheduleExpirationCheck();
    Engine::Routine AwaitExpiry();
    void RaiseUpdated();

    MissionConfig config_;
    MissionProgressState state_;
    Engine::Routine expirationCheck_;
    std::optional<Reward> reward_;
};

}  // namespace Vellamir::Common
