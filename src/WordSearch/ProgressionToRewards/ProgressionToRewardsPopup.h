#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/UI/Screens/BasePopup.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Tasks/Routine.h"
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsProvider.h"

namespace Vellamir::Engine {
class Button;
class Greyscale;
class Image;
class Label;
class ParticleEffect;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {
class AutoClickButton;
}

namespace Vellamir::WordSearch {

class ProgressBarRewardItem;

enum class ProgressionToRewardsPopupChoice { Menu = 0, Next = 1 };

struct ProgressionToRewardsPopupResult {
    ProgressionToRewardsPopupChoice choice;
    BoardTask nextBoardConfigTask;
};

/// The end of a board: shows its reward and the way to the next objectives, and pays the reward once.
class ProgressionToRewardsPopup final : public Common::BasePopup {
public:
    Engine::Handle<Engine::Label> title;
    /// Shown with `adsButton`; `nextButtonSolo` stands in for both when the reward cannot be multiplied.
    Engine::Handle<Common::AutoClickButton> nextButton;
    Engine::Handle<Common::AutoClickButton> nextButtonSolo;
    Engine::Handle<Engine::Button> adsButton;
    /// The column that holds everything. It fits its content about its middle.
    Engine::Handle<Engine::SceneObject> popupGroup;
    /// A child of that column, with a `LayoutElement` that gives its height.
    Engine::Handle<Engine::SceneObject> buttonsGroup;
    /// Exactly two.
    std::vector<Engine::Handle<ProgressBarRewardItem>> progressBarRewardItems;
    /// The card behind the bars, hidden when there is none to show. May be absent.
    Engine::Handle<Engine::SceneObject> objectivesCard;
    /// They keep the pictures of a reached objective's reward grey until its bar is full.
    std::vector<Engine::Handle<Engine::Greyscale>> greyscaleEffects;
    Engine::Handle<Engine::ParticleEffect> rewardEarnedParticles;
    Engine::Handle<Engine::Label> coinAmountText;
    Engine::Handle<Engine::Label> bonusAmountText;
    Engine::Handle<Engine::Label> adRewardMultiplierText;
    Engine::Handle<Engine::Label> descriptionText;
    /// Where the paid coins fly from.
    Engine::Handle<Engine::SceneObject> coinStart;
    Engine::Sprite coinsPackA;
    Engine::Sprite coinsPackB;
    Engine::Handle<Engine::Image> coinsPackAObject;
    Engine::Handle<Engine::Image> coinsPackBObject;
    /// Behind a reward of coins; the shadow may be absent.
    Engine::Handle<Engine::SceneObject> shadow;
    Engine::Handle<Engine::SceneObject> glowFX;
    /// Any reward but coins.
    Engine::Handle<Engine::Image> defaultRewardImage;

    /// Completes as the popup starts to close, when the reward is paid and saved.
    Engine::Task<ProgressionToRewardsPopupResult> OpenAndWaitClose(
        std::shared_ptr<ProgressionToRewardsProvider> provider);
    /// Throws: it needs a provider.
    Engine::Task<> OpenAndWaitClose() override;

private:
    void OnStarted() override;
    void OnOpened() override;
    void SetInteractable(bool interactable);

    // ProgressionToRewardsPopupView.cpp
    void UpdateView();
    void SetupButtons();
    void InitReward();
    void ShowRewardDetails(bool show);
    void EnableRewardHidingFX();
    void DisabledRewardHidingFX(bool immediate);
    Engine::Routine ShowObjectivesWithDelay();
    void ShowObjectives(float startDelay);
    void CollapseButtons();
    std::string AmountText(int multiplier) const;
    bool IsCoinReward() const;
    bool ShouldShowDescription() const;
    bool ShouldShowBonusAmount() const;
    bool ShouldShowCoinAmount() const { return IsCoinReward(); }
    bool ShouldShowShadowAndGlow() const { return IsCoinReward(); }

    // ProgressionToRewardsPopup.cpp
    BoardTask NextBoard();
    void StartAutoNext();
    Engine::Routine AdsButton_OnClicked();
    void OnRewardedAdWatched(bool watched);
    Engine::Task<> MultiplyAndClaimReward() { return ClaimReward(true); }
    void NextButton_Clicked(bool /*autoClicked*/) { ClaimReward(false); }
    Engine::Task<> ClaimReward(bool rewardIsMultiplied);
    void InternalClose();

    std::shared_ptr<ProgressionToRewardsProvider> provider_;
    std::shared_ptr<Reward> reward_;
    Engine::CompletionSource<ProgressionToRewardsPopupResult> currentTaskCompletionSource_{this};
    std::optional<BoardTask> nextBoardConfigTask_;
    bool rewardHasBeenClaimed_ = false;
};

void ProgressionToRewardsPopupTemplate(Engine::SceneObject& root);
void ProgressionToRewardsPopupWithMissionsTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
