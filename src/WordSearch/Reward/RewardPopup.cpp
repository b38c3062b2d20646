/*
 * Presents a reward that is already paid and can pay it a second time after an advert. Opening
 * stores the reward and picks the view for its type; a watched advert leads to
 * OnRewardedAdWatched, which pays, updates the amount and closes. The doubled_ flag links the
 * steps, as both the label and the coins that fly on closing take their number from ShownAmount.
 */
#include "WordSearch/Reward/RewardPopup.h"

#include "Common/Rewards/RewardsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Math/Math.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Reward/RewardView.h"
#include "WordSearch/Reward/WordSearchRewardsManagerHandler.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Types = WordSearchRewardsManagerHandler;
namespace Log = Common::Log;

Task<> FlyCoins(int amount, Vector2 from) {
    co_await TopBar::Instance()->CreateCoinsAt(amount, from);
    TopBar::Instance()->UpdateCoinsAmountText();
}

}  // namespace

Task<> RewardPopup::OpenAndWaitClose(Common::Reward reward, std::string rewardedAdsContext,
                                     std::string claimPrecizeContext, bool allowDouble) {
    reward_ = std::move(reward);
    rewardedAdsContext_ = std::move(rewardedAdsContext);
    claimPrecizeContext_ = std::move(claimPrecizeContext);

    for (const auto& view : {starRewardView, hintRewardView, fanRewardView, coinRewardView}) {
        // For a type without a view, View() is empty and all four stay hidden.
        view->Owner().SetActive(view == View());
    }
    equipButton->Owner().SetActive(false);
    title->Owner().SetActive(false);
    doubleButton->Owner().SetActive(allowDouble && reward_.CanBeMultiplied());
    doubleButton->Owner().GetInChildren<Label>()->SetText(Format(Localization::Translate("Claim x{0}"), "2"));
    ShowAmount();
    return BasePopup::OpenAndWaitClose();
}

Task<> RewardPopup::OpenAndWaitClose() {
    throw NotImplementedError("Action: use the OpenAndWaitClose that takes a reward");
}

void RewardPopup::OnStarted() {
    nextButton->Clicked.Subscribe(this, &RewardPopup::NextButton_OnClick);
    doubleButton->Clicked.Subscribe(this, &RewardPopup::DoubleButton_OnClick);
    equipButton->Clicked.Subscribe(this, &RewardPopup::EquipButton_OnClick);
}

void RewardPopup::OnClosing() {
    BasePopup::OnClosing();
    // This only animates coins that were paid before. After doubling, a reward of 50 sends 100, so
    // the flag must be set before closing starts.
    if (reward_.type == Types::COIN) FlyCoins(ShownAmount(), coinRewardView->WorldPosition());
}

void RewardPopup::NextButton_OnClick() {
    // Presses during the opening animation are ignored.
    if (CurrentState() == Common::UIState::Opened) UnhookAndClose();
}

Task<> RewardPopup::DoubleButton_OnClick() {
    if (!reward_.CanBeMultiplied()) {
        Log::Exception(NotImplementedError(
            reward_.type +
            " cannot be multiplied. Action: check if the reward can be multiplied before displaying the button"));
        co_return;
    }
    // Blocks the game's input while the advert runs; OnRewardedAdWatched lifts the block first,
    // whatever the outcome.
    CurrentEventSystem()->SetEnabled(false);
    OnRewardedAdWatched(co_await Service<Publisher>().WatchRewardedAd());
}

void RewardPopup::EquipButton_OnClick() {
    throw NotImplementedError("No reward can be equipped");
}

void RewardPopup::OnRewardedAdWatched(bool watched) {
    CurrentEventSystem()->SetEnabled(true);
    // An unwatched advert leaves the flag untouched, so the player may try again. A watched one
    // sets it, and a repeated call stops here without paying twice.
    if (!watched || std::exchange(doubled_, true)) return;

    // Pays the plain reward once more, which together with the first payment makes the double.
    Common::RewardsManager::Instance().GiveRewards(std::vector{reward_.Id()}, claimPrecizeContext_ + "_doubled");
    Common::SaveManager::Save();
    // The popup may have gone during the advert. Payment and saving come before this check so that
    // the player keeps the reward regardless.
    if (!IsAlive()) return;
    ShowAmount();
    UnhookAndClose();
}

Handle<RewardView> RewardPopup::View() const {
    if (reward_.type == Types::COIN) return coinRewardView;
    if (reward_.type == Types::STAR) return starRewardView;
    if (reward_.type == Types::HINT) return hintRewardView;
    if (reward_.type == Types::FAN) return fanRewardView;
    return {};
}

int RewardPopup::ShownAmount() const {
    return SaturatingMultiply(reward_.amount, doubled_ ? 2 : 1);
}

void RewardPopup::ShowAmount() const {
    if (const auto view = View()) return view->UpdateView(Format("+{0}", ShownAmount()));
    // An unsupported type is logged, not thrown, so the popup still opens and can be closed.
    Log::Exception(NotImplementedError("[RewardPopup] The reward type " + reward_.type +
                                       " in this popup, please change reward or update screen"));
}

void RewardPopup::UnhookAndClose() {
    // Unhooked before closing, so that a press during the closing animation cannot start another
    // advert.
    for (const auto& button : {nextButton, doubleButton, equipButton}) button->Clicked.Unsubscribe(this);
    Close();
}

}  // namespace Vellamir::WordSearch
