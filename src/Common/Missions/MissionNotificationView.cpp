/*
 * Shows progress toasts one after another. `Enqueue` creates each toast at once but lets it wait
 * for the `OnDone` of the one before it. `Show` starts the animation graph, which calls back to
 * fill the bar from the last shown value to the present one; the end of the fill sets the flags
 * that let the graph go on. When the graph ends, `NotificationDone` passes the turn to the next
 * toast.
 */
#include "Common/Missions/MissionNotificationView.h"

#include <fmt/format.h>

#include "Common/UI/Layout/ProgressBar.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

/// A toast that is done still stands until the end of the frame, but will never say so again.
Handle<MissionNotificationView> LastPendingToast() {
    Handle<MissionNotificationView> last;
    if (!UIManager::Root()) return last;
    // Each match replaces the one before, so the last toast in child order is returned: the tail
    // of the queue.
    for (const auto& child : UIManager::Root()->Children()) {
        if (child->Peek<MissionNotificationView>() && !child->IsBeingDestroyed()) {
            last = child->Get<MissionNotificationView>();
        }
    }
    return last;
}

}  // namespace

void MissionNotificationView::Enqueue(std::shared_ptr<Common::MissionController> mission) {
    // Looked up before the new toast is created, or the toast would find itself and wait for its
    // own end.
    const Handle<MissionNotificationView> previous = LastPendingToast();
    auto& toast = ResourcesTools::CreateInstanceFromTemplateOrThrow<MissionNotificationView>({}, UIManager::Root());
    toast.Init(std::move(mission));
    if (previous) {
        previous->OnDone.Subscribe(&toast, &MissionNotificationView::Show);
    } else {
        toast.Show();
    }
}

float MissionNotificationView::Shown() {
    float shown = 0;
    if (!UIManager::Root()) return shown;
    for (const auto& child : UIManager::Root()->Children()) {
        if (!child->Peek<MissionNotificationView>() || child->IsBeingDestroyed()) continue;
        // Waiting toasts are under the root too, but transparent, so the highest alpha is that of
        // the toast in sight.
        if (const auto group = child->Peek<CanvasGroup>()) shown = std::max(shown, group->Alpha());
    }
    return shown;
}

float MissionNotificationView::StartProgress() const {
    return mission_ ? mission_->Config().RatioOf(mission_->GetPreviousSeenValue()) : 0;
}

float MissionNotificationView::EndProgress() const {
    return mission_ ? mission_->Config().RatioOf(mission_->GetValue()) : 0;
}

void MissionNotificationView::Init(std::shared_ptr<Common::MissionController> mission) {
    mission_ = std::move(mission);
    progressBar->UpdateRatio(StartProgress());
    UpdateView();
}

void MissionNotificationView::UpdateView() {
    if (!mission_) return;
    description->SetText(mission_->Config().LocalizedDescription());
    progressLabel->SetText(fmt::format("{}/{}", mission_->GetPreviousSeenValue(), mission_->Config().valueToReach));
}

void MissionNotificationView::Show() {
    // Ending here also raises `OnDone`, so a toast with nothing new to show does not hold up those
    // behind it.
    if (!mission_ || mission_->GetPreviousSeenValue() == mission_->GetValue()) return NotificationDone();
    // A toast of the same mission may have played while this one waited.
    Init(mission_);
    Get<Animator>()->SetTrigger(ShowTrigger);
}

// Both ratios are read before the value is marked as seen. With 2 shown before, 5 now and a goal
// of 10, the bar runs from 0.2 to 0.5; read afterwards, both would be 0.5. Progress made during
// the fill stays unseen and is left for a later toast.
void MissionNotificationView::StartProgressAnimation() {
    const float from = StartProgress();
    const float to = EndProgress();
    mission_->UpdatePreviousSeenValue();
    progressBar->SetProgressAnimated(from, to, progressBarAnimDuration, 0, 0, {}, [this] { OnProgressShown(); });
}

void MissionNotificationView::OnProgressShown() {
    // Until now the label has shown the old count; the previous value was updated when the fill
    // began, so this prints the new one.
    UpdateView();
    // Set before the other flag, which opens the way to the plain ending; by then the graph must
    // know whether the mission is completed.
    Get<Animator>()->SetBool(IsCompletedParameter, mission_->Status() == MissionStatus::Completed);
    Get<Animator>()->SetBool(IsProgressAnimDoneParameter, true);
}

void MissionNotificationView::NotificationDone() {
    // Marked for destruction before listeners hear of it, so that a toast they enqueue does not
    // line up behind this one.
    Owner().Destroy();
    OnDone.Raise();
}

}  // namespace Vellamir::Common
