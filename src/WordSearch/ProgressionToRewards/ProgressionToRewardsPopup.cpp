/*
 * Runs the popup that pays out a reward and then leads to the next board or the menu. The caller
 * gets a task that ends in `InternalClose`, which demands that the reward has been claimed. The
 * next board's configuration is requested once and shared, so it can load while the player is
 * still looking at the popup.
 */
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsPopup.h"

#include "Common/Missions/MissionsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/UI/Buttons/AutoClickButton.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Datas/Rewards/Reward.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {

using namespace Engine;

Task<ProgressionToRewardsPopupResult> ProgressionToRewardsPopup::OpenAndWaitClose(
    std::shared_ptr<ProgressionToRewardsProvider> provider) {
    provider_ = std::move(provider);
    UpdateView();
    if (IsCoinReward()) {
        TopBar::Instance()->HideAndShowCoinsRewardTopBar();
    } else {
        TopBar::Instance()->Hide();
    }
    // The base version is named outright because this class's own override throws. The caller
    // waits on the completion source instead, which carries the choice.
    BasePopup::OpenAndWaitClose();
    return currentTaskCompletionSource_.GetTask();
}

Task<> ProgressionToRewardsPopup::OpenAndWaitClose() {
    throw NotImplementedError("Use OpenAndWaitClose(ProgressionToRewardsProvider provider) instead.");
}

void ProgressionToRewardsPopup::OnStarted() {
    nextButton->Clicked.Subscribe(this, &ProgressionToRewardsPopup::NextButton_Clicked);
    nextButtonSolo->Clicked.Subscribe(this, &ProgressionToRewardsPopup::NextButton_Clicked);
    adsButton->Clicked.Subscribe(this, &ProgressionToRewardsPopup::AdsButton_OnClicked);
    // Input stays off until `OnOpened` turns it on.
    SetInteractable(false);
    Service<Publisher>().HideBanner();
    if (progressBarRewardItems.size() != 2) {
        throw Error("ProgressionToRewardsPopup: progressBarRewardItems count must be 2");
    }
}

void ProgressionToRewardsPopup::OnOpened() {
    BasePopup::OnOpened();
    SetInteractable(true);
}

void ProgressionToRewardsPopup::SetInteractable(bool interactable) {
    Get<CanvasGroup>()->SetInteractable(interactable);
}

BoardTask ProgressionToRewardsPopup::NextBoard() {
    // The first call starts the request, and later ones get the same task.
    if (!nextBoardConfigTask_) nextBoardConfigTask_ = provider_->GetNextBoardConfigAsync();
    return *nextBoardConfigTask_;
}

void ProgressionToRewardsPopup::StartAutoNext() {
    // Loading starts even when the automatic click is held back below for missions waiting to be
    // claimed.
    NextBoard();
    const auto missions = Common::MissionsManager::Instance();
    if (missions->AreMissionsAvailable() && missions->HasUnclaimedCompletedMissions()) return;
    nextButton->StartAutoClick();
    nextButtonSolo->StartAutoClick();
}

Routine ProgressionToRewardsPopup::AdsButton_OnClicked() {
    SetInteractable(false);
    // The next button is switched off separately from the group, so `OnRewardedAdWatched` must
    // switch both back on if the ad was not watched.
    nextButton->SetInteractable(false);
    OnRewardedAdWatched(co_await Service<Publisher>().WatchRewardedAd());
}

void ProgressionToRewardsPopup::OnRewardedAdWatched(bool watched) {
    if (!watched) {
        SetInteractable(true);
        nextButton->SetInteractable(true);
        return;
    }
    coinAmountText->SetText(AmountText(GameSettings::AdRewardMultiplier()));
    MultiplyAndClaimReward();
}

Task<> ProgressionToRewardsPopup::ClaimReward(bool rewardIsMultiplied) {
    // A second call ends here. The flag is set before the first `co_await`, so this also holds
    // while the coins are flying.
    if (rewardHasBeenClaimed_) co_return;
    SetInteractable(false);
    CollapseButtons();

    reward_->Claim("board", rewardIsMultiplied);
    rewardHasBeenClaimed_ = true;
    // Comes before the save, so that whatever it changes in the save is written too.
    provider_->OnRewardClaimed();
    try {
        Common::SaveManager::Save();
        if (IsCoinReward()) co_await TopBar::Instance()->CreateCoinsAt(reward_->amount, coinStart->WorldPosition());
    } catch (const Error& error) {
        // The reward is paid and the buttons are gone: the player must get out.
        Common::Log::Exception(error);
    }
    // The popup may have been destroyed during the wait for the coins.
    if (IsAlive()) InternalClose();
}

void ProgressionToRewardsPopup::InternalClose() {
    if (!rewardHasBeenClaimed_) throw Error("Reward has not been claimed.");
    SetInteractable(false);
    nextButton->SetInteractable(false);
    nextButtonSolo->SetInteractable(false);
    Close();

    using enum ProgressionToRewardsPopupChoice;
    // The board is handed over as a task, the one from `StartAutoNext` if that ran. It is passed
    // along even when the choice is `Menu`.
    currentTaskCompletionSource_.TrySetResult(
        ProgressionToRewardsPopupResult{provider_->MustGoBackToMenu() ? Menu : Next, NextBoard()});
}

}  // namespace Vellamir::WordSearch
