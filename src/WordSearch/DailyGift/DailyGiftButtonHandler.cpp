/*
 * Builds the menu's gift button and keeps its badge, clock icon and text in step with the gift
 * system. The handler refreshes itself at start, when the system reports a change, and after the
 * popup it opened has closed. One label serves both states, so the handler swaps between a stored
 * term and a running countdown.
 */
#include "WordSearch/DailyGift/DailyGiftButtonHandler.h"

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/UIManager.h"
#include "WordSearch/DailyGift/DailyGiftPopup.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/DailyGift/GiftCountdown.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using namespace Common;

void DailyGiftButtonHandler::OnStarted() {
    if (!DailyGiftSystem::Instance().IsEnable()) return Owner().Destroy();

    // Kept before the countdown starts writing to the same label, so that UpdateView can put the
    // term back.
    waitingTerm_ = contextualText->Term();
    timeSpanViewUpdater_ = AddGiftCountdown(*contextualText);
    UpdateView();
    Get<Button>()->Clicked.Subscribe(this, &DailyGiftButtonHandler::Button_OnClick);
    DailyGiftSystem::Instance().Updated().Subscribe(this, &DailyGiftButtonHandler::UpdateView);
}

void DailyGiftButtonHandler::UpdateView() {
    const bool available = DailyGiftSystem::Instance().HasGiftAvailable();
    notif->SetActive(available);
    timerIcon->SetActive(!available);
    timeSpanViewUpdater_->SetEnabled(!available);
    if (available) {
        contextualText->SetTerm(waitingTerm_);
    } else {
        timeSpanViewUpdater_->UpdateTimeSpanView();
    }
}

Task<> DailyGiftButtonHandler::Button_OnClick() {
    co_await ShowDailyGiftPopup();
    // The menu may have been destroyed while the popup was open.
    if (IsAlive()) UpdateView();
}

DailyGiftButtonHandler& AddDailyGiftButton(SceneObject& parent, const Kit::Box& box) {
    const Kit::ButtonParts button = Kit::GlassButton(
        parent, "DailyGift", {.term = "DailyGift/Title", .icon = "gift", .box = box, .textSize = Style::BodyText});
    auto& handler = button.object.Add<DailyGiftButtonHandler>();
    // OnStarted and UpdateView use these handles unchecked, so all three have to be set before the
    // handler starts.
    handler.contextualText = button.label;
    handler.timerIcon = Kit::Picture(button.face.Owner(), "Clock", Kit::Sized(44, 44), "icon:schedule").Owner();
    handler.notif = Kit::Badge(button.object, "Waiting").Owner().Parent();
    return handler;
}

Task<> ShowDailyGiftPopup() {
    const auto menu = UIManager::TryGetScreen();
    TopBar::Instance()->HideAndShowCoinsRewardTopBar();
    co_await UIManager::AddPopup<DailyGiftPopup>().OpenAndWaitClose();
    // If another screen took over while the popup was open, the menu's bar is not brought back
    // over it.
    if (UIManager::TryGetScreen() == menu) TopBar::Instance()->HideAndShowMainTopBar();
}

}  // namespace Vellamir::WordSearch
