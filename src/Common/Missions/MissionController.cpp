/*
 * Runs one mission from its start to its claim. The status is not stored: each question works it
 * out from the saved state and the clock, and the methods that change something test it first,
 * then alter the state and raise `Updated`. A routine sleeps until the period ends and announces
 * the expiry, since no call would otherwise notice it. Raising the event takes a shared pointer to
 * the mission, so it must be owned by one before anything changes it.
 */
#include "Common/Missions/MissionController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Common/Rewards/RewardsManager.h"
#include "Common/Rewards/UnlockablesManager.h"
#include "Common/Services/Log.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Tasks/Waits.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using DateTimeNowProvider::GetNow;

// Both moments go to UTC before they are subtracted, so a change of the clocks between them
// counts. A day from 06:00 to 06:00 over the night when clocks go back an hour is 25 hours long.
// The result is negative once the moment has passed.
TimeSpan RealTimeUntil(DateTime moment) {
    return moment.ToUniversalTime() - GetNow().ToUniversalTime();
}

// Chooses the state that a mission begins with. A saved state under another id is dropped with a
// warning, and the mission starts from zero rather than take over foreign progress.
MissionProgressState AdoptOrStart(int id, const std::optional<MissionProgressState>& saved, DateTime start) {
    if (saved && saved->Id == id) return *saved;
    if (saved) {
        Log::Warning(
            fmt::format("MissionController:: MissionProgressState id ({}) does not match the config id ({}). Action: "
                        "Check that the caller is correctly matching both.",
                        saved->Id, id));
    }
    // A default date stands for "none given". Kept as the start, it would put the whole period in
    // the distant past and the mission would be expired at once.
    if (start == DateTime()) {
        Log::Warning(
            "MissionController:: MissionProgressState is null and startDate is default. Action: Check that the caller "
            "is correctly matching both.");
        start = GetNow();
    }
    MissionProgressState fresh;
    fresh.Id = id;
    fresh.CreationDateTime = GetNow();
    fresh.StartDateTime = start;
    return fresh;
}

}  // namespace

// The id is read from `config_`, not from the parameter, which has been moved from by then. This
// relies on `config_` being declared before `state_`. The expiry check waits at least a second
// before it acts, so neither `shared_from_this` nor the pure virtual `Deactivate` is reached
// during construction.
MissionController::MissionController(MissionConfig config, std::optional<MissionProgressState> state,
                                     DateTime startDateTime)
    : config_(std::move(config)), state_(AdoptOrStart(config_.id, state, startDateTime)) {
    ScheduleExpirationCheck();
}

// The order of the tests decides. The goal is compared before the clock is read, so a reached goal
// outranks both a start still to come and an end already past.
MissionStatus MissionController::Status() const {
    if (state_.HasBeenClaimed) return MissionStatus::Claimed;
    // The value is signed and the goal unsigned; a plain comparison would turn a negative value
    // into a huge one and call the mission completed.
    if (std::cmp_greater_equal(GetValue(), config_.valueToReach)) return MissionStatus::Completed;
    const DateTime now = GetNow();
    if (state_.StartDateTime > now) return MissionStatus::Upcoming;
    if (now > EndDateTime()) return MissionStatus::Expired;
    // The test for a value above 0 is needed because a fresh mission has its progress flag unset
    // too. With 3 of 10 unseen the mission has just progressed; once that is marked as seen, it is
    // in progress, or new if its start was never seen.
    if (!HasSeenProgress() && GetValue() > 0) return MissionStatus::JustProgressed;
    return state_.HasSeenStart ? MissionStatus::InProgress : MissionStatus::New;
}

// The status is read once, so that all three comparisons speak of the same moment.
bool MissionController::IsOnGoing() const {
    using enum MissionStatus;
    const MissionStatus status = Status();
    return status == New || status == JustProgressed || status == InProgress;
}

bool MissionController::IsVisibleInUI() const {
    const MissionStatus status = Status();
    return status != MissionStatus::Claimed && status != MissionStatus::Expired;
}

// Looks at the clock alone, so a completed or claimed mission can still be within its period. Both
// ends belong to the period, as in `Status`, which calls a mission expired only after the end.
bool MissionController::IsWithinPeriod() const {
    const DateTime now = GetNow();
    return state_.StartDateTime <= now && now <= EndDateTime();
}

DateTime MissionController::EndDateTime() const {
    return state_.StartDateTime.AddDays(DaysIn(config_.durationType));
}

TimeSpan MissionController::RemainingTime() const {
    return RealTimeUntil(EndDateTime());
}

TimeSpan MissionController::UpcomingTime() const {
    return RealTimeUntil(state_.StartDateTime);
}

// The sum is made in 64 bits, so that a large step cannot overflow `int` before `RaiseTo` caps it.
void MissionController::IncreaseBy(int value) {
    RaiseTo(std::int64_t{GetValue()} + value);
}

// With a goal of 10 and a value of 8, a step of 5 asks for 13 and stores 10. The mission is then
// completed, so later steps are ignored. The cap at the largest `int` matters because the goal is
// unsigned and may lie beyond what the value can hold.
void MissionController::RaiseTo(std::int64_t value) {
    if (value <= GetValue() || !IsOnGoing()) return;
    const auto capped = std::min<std::int64_t>({value, config_.valueToReach, std::numeric_limits<int>::max()});
    state_.SetValue(static_cast<int>(capped));
    RaiseUpdated();
}

// `exchange` sets the flag and returns the old one, so only the first call raises the event.
void MissionController::MarkStartSeen() {
    if (!std::exchange(state_.HasSeenStart, true)) RaiseUpdated();
}

void MissionController::MarkProgressSeen() {
    if (HasSeenProgress()) return;
    state_.SetHasSeenProgress(true);
    RaiseUpdated();
}

void MissionController::MarkStatusAsTracked() {
    const MissionStatus status = Status();
    if (std::exchange(state_.LastTrackedStatus, status) != status) RaiseUpdated();
}

// The choice is kept because paying the reward may itself unlock the first one. Asked again, the
// test could then name the alternate reward after the player was shown and given the other.
const Reward& MissionController::GetReward() {
    if (!reward_) {
        Log::Info(fmt::format("MissionController:: GetReward - Mission {} has reward {}", config_.id, config_.reward));
        const Reward primary = ParseReward(config_.reward);
        reward_ = UnlockablesManager::IsUnlocked(primary.Id()) ? ParseReward(config_.rewardIfFirstIsOwned) : primary;
    }
    return *reward_;
}

// Gives back a reward in every case, so callers need no empty one: the game's default when the id
// yields nothing, the first when it yields several. Both cases leave a warning.
Reward MissionController::ParseReward(const std::string& id) const {
    constexpr auto Action = "Action: Check the reward configuration in the remote config.";
    const std::vector<Reward> rewards = RewardsManager::Instance().ParseRewards({id});
    if (rewards.empty()) {
        Log::Warning(
            fmt::format("MissionController:: GetReward - No reward found for mission {}. Falling back to default. {}",
                        config_.id, Action));
        return GetDefaultReward();
    }
    if (rewards.size() > 1) {
        Log::Warning(fmt::format("MissionController:: GetReward - More than one reward found for mission {}. {}",
                                 config_.id, Action));
    }
    return rewards.front();
}

// A second call after the payment finds the status claimed and pays nothing.
Task<> MissionController::ClaimReward(bool showPopup) {
    if (Status() != MissionStatus::Completed) co_return;
    // A copy, not a reference: a listener may drop the mission at `RaiseUpdated`, or it may go
    // while the popup is open. From there on the coroutine uses only its own locals.
    const Reward reward = GetReward();
    const std::string source = fmt::format("mission_{}", config_.id);

    // No wait comes between the payment and the mark, so no save holds one without the other.
    RewardsManager::Instance().GiveRewards(std::vector{reward.Id()}, source);
    state_.HasBeenClaimed = true;
    expirationCheck_.Stop();
    RaiseUpdated();

    if (!showPopup) co_return;
    co_await RewardsManager::Instance().Display({reward}, "mission_reward", source, true);
    Service<Publisher>().SignalHappyMoment("joy");
}

Task<> MissionController::UnlockWithAd() {
    if (Status() != MissionStatus::Upcoming) co_return;
    // The callback can outlive the mission, so it holds a handle, which tests false once the
    // mission is gone, rather than a bare `this`.
    Service<Publisher>().ShowRewardedAd([mission = Handle(this)](bool watched) {
        // Its period may have begun, or another advert have started it, meanwhile.
        if (watched && mission && mission->Status() == MissionStatus::Upcoming) mission->StartNow();
    });
}

// The full period counts from this moment: a daily mission started at 20:00 ends at 20:00 the next
// day.
void MissionController::StartNow() {
    state_.StartDateTime = GetNow();
    Activate();
    RaiseUpdated();
}

void MissionController::Expire() {
    if (!IsOnGoing()) return;
    // The end is always the start plus the length, so the start is moved back instead. For a
    // weekly mission, now minus 7 days plus 5 seconds puts the end 5 seconds ahead. The running
    // check still waits for the old end and has to be replaced.
    state_.StartDateTime = GetNow().AddDays(-DaysIn(config_.durationType)).AddSeconds(5);
    ScheduleExpirationCheck();
}

void MissionController::ScheduleExpirationCheck() {
    expirationCheck_.Stop();
    if (IsOnGoing()) expirationCheck_ = AwaitExpiry();
}

Routine MissionController::AwaitExpiry() {
    // It waits again when the calendar was set back meanwhile.
    do {
        // The extra second takes the clock past the end, since `Status` still counts the end
        // itself as within the period. An end already past gives a wait of one second, not a
        // negative one.
        co_await Delay(std::max(RemainingTime(), TimeSpan::Zero()) + TimeSpan::FromSeconds(1));
    } while (IsOnGoing());

    // The loop also ends when the mission was completed meanwhile; then there is no expiry to
    // announce.
    if (Status() != MissionStatus::Expired) co_return;
    Deactivate();
    RaiseUpdated();
}

void MissionController::RaiseUpdated() {
    // A listener may drop the mission.
    const auto keepAlive = shared_from_this();
    Updated.Raise(*this);
}

MissionController::TrackingParameters MissionController::GetTrackingParameters() const {
    return {{"mission_id", std::to_string(config_.id)},
            {"mission_type", config_.type},
            {"mission_value_to_reach", config_.valueToReach},
            {"duration_type", EnumName(config_.durationType)},
            {"completion_ratio", config_.RatioOf(GetValue())}};
}

}  // namespace Vellamir::Common
