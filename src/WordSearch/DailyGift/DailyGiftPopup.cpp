/*
 * Runs the gift popup from choice to payment. Until a box is chosen, UpdateView switches between
 * the choosing and the waiting look as the gift system reports changes. A choice drops those
 * subscriptions, fixes the amount, and plays the box and the reward side by side before the
 * collect button comes alive. Collect then marks the gift, pays the coins and closes. The amount
 * passes from choice to payment through amount_, where zero means there is nothing to pay.
 */
#include "WordSearch/DailyGift/DailyGiftPopup.h"

#include <utility>

#include "Common/Services/Log.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/DailyGift/GiftButton.h"
#include "WordSearch/DailyGift/GiftCountdown.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Log = Common::Log;

constexpr float Beat = 0.75F;

/// Takes `object` and `fading` from nothing to their full size and opacity, from when the tween begins.
template <class Fading>
Tween PopIn(SceneObject& object, Fading& fading) {
    // Set at once and not within the sequence, so the object stays unseen through any delay or
    // interval that comes before its tween.
    object.SetScale(0);
    fading.SetAlpha(0);
    return Tween::Sequence(object)
        .Append(Tweens::Scale(object, 1, Beat).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(fading, 1, Beat));
}

}  // namespace

void DailyGiftPopup::OnStarted() {
    selectGiftStr_ = contextualText->Term();
    rewardIcon->Owner().SetActive(false);
    // Disabled as well as transparent, since a button at zero opacity could still take clicks.
    collectButton->SetEnabled(false);
    collectButton->Get<CanvasGroup>()->SetAlpha(0);
    collectButton->Clicked.Subscribe(this, &DailyGiftPopup::Collect);
    closeButton->Clicked.Subscribe(this, [this] {
        RemoveListeners();
        Close();
    });
    timeSpanViewUpdater_ = AddGiftCountdown(*timerBar->GetInChildren<Label>());
    UpdateView();

    // With the gift switched off nothing is subscribed, and OnOpened closes the popup.
    if (!DailyGiftSystem::Instance().IsEnable()) return;
    DailyGiftSystem::Instance().Updated().Subscribe(this, &DailyGiftPopup::UpdateView);
    for (const auto& box : giftButtons) box->Clicked.Subscribe(this, &DailyGiftPopup::OnGiftChosen);
}

void DailyGiftPopup::OnOpened() {
    BasePopup::OnOpened();
    if (DailyGiftSystem::Instance().IsEnable()) return;
    Log::Exception(
        Error("DailyGiftPopup has been opened but DailyGiftSystem is not enable resulting to a direct close. Action: "
              "Check that DailyGiftSystem is enable before opening DailyGiftPopup"));
    Close();
}

void DailyGiftPopup::UpdateView() {
    const bool available = DailyGiftSystem::Instance().HasGiftAvailable();
    timeSpanViewUpdater_->SetEnabled(!available);
    timerBar->SetActive(!available);
    closeButton->Owner().SetActive(!available);
    contextualText->SetTerm(available ? selectGiftStr_ : comeBackLaterStr);
    for (const auto& box : giftButtons) box->SetInteractive(available);
}

// Besides blocking a second choice, this keeps UpdateView from running when Collect marks the
// gift, which would bring up the timer and the close button during the coin animation.
void DailyGiftPopup::RemoveListeners() {
    DailyGiftSystem::Instance().Updated().Unsubscribe(this);
    for (const auto& box : giftButtons) box->Clicked.Unsubscribe(this);
}

Routine DailyGiftPopup::OnGiftChosen(Handle<GiftButton> chosen) {
    if (!DailyGiftSystem::Instance().HasGiftAvailable()) co_return;
    RemoveListeners();
    selectedGiftName_ = chosen->Owner().Name();
    // Picked before any animation, and saved by the system, so a popup that is cut short gives the
    // same amount next time.
    amount_ = DailyGiftSystem::Instance().PickAmount();
    Log::Info("DailyGift amount: " + std::to_string(amount_));

    Tweens::Fade(*contextualText, 0, Beat);
    for (const auto& box : giftButtons) {
        box->SetInteractive(false);
        if (box != chosen) box->FadeOut();
    }
    co_await Tweens::MoveAnchored(chosen->Owner(), giftMiddle->AnchoredPosition(), Beat).Finished();

    // Started without waiting, so that it runs alongside the opening of the box on the next line.
    RevealReward();
    co_await chosen->OpenFadeOut();
    collectButton->SetEnabled(true);
    PopIn(collectButton->Owner(), *collectButton->Get<CanvasGroup>()).SetDelay(0.5F);
}

void DailyGiftPopup::RevealReward() {
    SceneObject& icon = rewardIcon->Owner();
    Label& amount = *icon.GetInChildren<Label>();
    amount.SetText(std::to_string(amount_));
    icon.SetActive(true);

    const Vector2 top = icon.AnchoredPosition() + Vector2(0, 100);
    Tween::Sequence(*this)
        .AppendInterval(1.1F)
        .Append(PopIn(icon, *rewardIcon))
        .Join(Tweens::MoveAnchored(icon, top, Beat / 2).SetLoops(2, LoopType::Yoyo))
        .AppendCallback([&icon] {
            if (const auto particles = icon.GetInChildren<ParticleEffect>()) particles->Play();
        })
        .AppendInterval(0.5F)
        .Append(PopIn(amount.Owner(), amount));
}

Task<> DailyGiftPopup::Collect() {
    // Taking the amount and leaving zero makes a second click return on the next line instead of
    // paying twice.
    const int coins = std::exchange(amount_, 0);
    if (coins == 0) co_return;
    // Checked again: a second gift popup, opened from the menu's button meanwhile, may have collected today's gift.
    if (!DailyGiftSystem::Instance().HasGiftAvailable()) {
        Close();
        co_return;
    }
    // Marking and paying both come before the coin animation, so neither depends on it finishing.
    DailyGiftSystem::Instance().MarkGiftAsCollected();
    Consumables::Add(Consumable::Coin, coins, SourceType::Reward, "dailyGift");

    if (const auto particles = rewardIcon->Owner().GetInChildren<ParticleEffect>()) particles->Stop();
    try {
        co_await TopBar::Instance()->CreateCoinsAt(coins, rewardIcon->WorldPosition());
    } catch (const std::exception& error) {
        // A failed animation is logged and goes no further, and the popup still closes.
        Log::Exception(error);
    }
    if (IsAlive()) Close();
}

}  // namespace Vellamir::WordSearch
