/*
 * Shows one mission in a list and lets the player claim it or start it early. `Init` ties the view
 * to its mission and must come first, as the button handlers rely on it. `UpdateView` then redraws
 * everything from the mission's present state and tells the animator when the status has changed.
 * Each button stays off while the work it started is running.
 */
#include "Common/Missions/MissionView.h"

#include <fmt/format.h>

#include "Common/UI/Layout/ProgressBar.h"
#include "Common/UI/Text/TimeSpanView.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

std::string TranslateOr(std::string_view term, const char* fallback) {
    return Localization::TryTranslate(term).value_or(fallback);
}

/// Keeps the button off while `work` lasts, however that ends.
Task<> WhileDisabled(Handle<Button> button, std::function<Task<>()> work) {
    button->SetInteractable(false);
    try {
        // `work` is a parameter taken by value, so it and all it captured live in this coroutine
        // until the wait is over. The view may be gone by then, hence the tests of the button's
        // handle afterwards.
        co_await work();
    } catch (...) {
        if (button) button->SetInteractable(true);
        // Passed on, so that the caller still learns of the failure.
        throw;
    }
    if (button) button->SetInteractable(true);
}

}  // namespace

void MissionView::Init(std::shared_ptr<Common::MissionController> mission) {
    mission_ = std::move(mission);
    Owner().SetName(fmt::format("MissionView ({} - {})", mission_->Config().id, mission_->Config().description));
    claimButton->Clicked.Subscribe(this, &MissionView::ClaimButton_OnClick);
    upcomingShortcutAdButton->Clicked.Subscribe(this, &MissionView::AdButton_OnClick);
    upcomingShortcutAdButton->Owner().GetInChildren<Label>()->SetText(TranslateOr("Missions/Skip", "Skip"));
    // Forced, so that the animator gets its first trigger even when the status equals the initial
    // `previousStatus_`.
    UpdateView(true);
}

void MissionView::UpdateView(bool forceUpdateStatus) {
    if (!mission_) return;
    const MissionConfig& config = mission_->Config();
    description->SetText(config.LocalizedDescription());
    ShowReward();
    progressLabel->SetText(fmt::format("{}/{}", mission_->GetValue(), config.valueToReach));
    progressBar->UpdateRatio(config.RatioOf(mission_->GetValue()));

    const bool isWeekly = config.durationType == DurationType::Week;
    missionsCounter->SetText(isWeekly ? TranslateOr("Missions/Weekly", "Weekly")
                                      : TranslateOr("Missions/Daily", "Daily"));
    missionsTypeBG->SetColor(isWeekly ? weeklyBG : dailyBG);

    const MissionStatus status = mission_->Status();
    ShowTimers(status);
    // Set before the trigger, so that the transition it sets off finds the new status.
    statusAnimator->SetInteger(StatusParameter, static_cast<int>(status));
    // The exchange stands on the left so that it runs even when the update is forced; otherwise
    // the old status would remain and the next call would trigger again.
    if (std::exchange(previousStatus_, status) != status || forceUpdateStatus) {
        statusAnimator->SetTrigger(ChangeStatusTrigger);
    }
}

void MissionView::ShowReward() {
    const Reward& reward = mission_->GetReward();
    const auto picture = atlas.find(reward.SpriteName());
    // A sprite name that the atlas lacks gives an empty sprite, which also clears the picture of
    // an earlier reward.
    const Sprite sprite = picture != atlas.end() ? picture->second : Sprite();
    if (rewardImage->GetSprite() != sprite) rewardImage->SetSprite(sprite);
    rewardLabel->Owner().SetActive(reward.HasAmount());
    rewardLabel->SetText(fmt::format("+{}", reward.amount));
}

// The times are worked out only here, so a countdown moves no more often than `UpdateView` is
// called.
void MissionView::ShowTimers(MissionStatus status) {
    if (status == MissionStatus::Upcoming) {
        timer->SetText(TranslateOr("Missions/Upcoming", "Upcoming!"));
        upcomingTimer->SetText(TimeSpanView::NiceTimeSpanFormat(mission_->UpcomingTime()));
    } else if (status == MissionStatus::Expired) {
        timer->SetText(TranslateOr("Missions/Expired", "Expired"));
    } else {
        timer->SetText(TimeSpanView::NiceTimeSpanFormat(mission_->RemainingTime()));
    }
}

Task<> MissionView::ClaimButton_OnClick() {
    // The closure shares ownership of the mission, which therefore outlives the payment and the
    // popup even if this view is removed meanwhile.
    co_await WhileDisabled(claimButton, [mission = mission_] { return mission->ClaimReward(true); });
    Service<Publisher>().SignalHappyMoment("joy");
}

Task<> MissionView::AdButton_OnClick() {
    // The task takes its own copies of the handle and the closure, so it needs nothing from the
    // view while it runs.
    return WhileDisabled(upcomingShortcutAdButton, [mission = mission_] { return mission->UnlockWithAd(); });
}

void MissionView::Disappear() {
    Get<Animator>()->SetTrigger(OutTrigger);
}

// The start is marked as seen when the view goes, not when it appears, so a new mission keeps its
// status for as long as it is on display.
void MissionView::OnRemoved() {
    if (mission_) mission_->MarkStartSeen();
}

}  // namespace Vellamir::Common
