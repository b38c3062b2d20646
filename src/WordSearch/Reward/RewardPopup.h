#pragma once

#include <string>

#include "Common/Rewards/Reward.h"
#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class RewardView;

/// Shows a reward that has been paid already, and offers to pay it once more for an advert.
class RewardPopup final : public Common::BasePopup {
public:
    Engine::Handle<Engine::Button> nextButton;
    Engine::Handle<Engine::Button> doubleButton;
    /// This and the title are for rewards that are worn, of which the game has none: both stay hidden.
    Engine::Handle<Engine::Button> equipButton;
    Engine::Handle<Engine::Label> title;
    Engine::Handle<RewardView> starRewardView;
    Engine::Handle<RewardView> hintRewardView;
    Engine::Handle<RewardView> fanRewardView;
    Engine::Handle<RewardView> coinRewardView;

    /// `claimPrecizeContext` is the source under which the reward was paid.
    Engine::Task<> OpenAndWaitClose(Common::Reward reward, std::string rewardedAdsContext,
                                    std::string claimPrecizeContext, bool allowDouble);
    /// Throws: a reward is needed.
    Engine::Task<> OpenAndWaitClose() override;

private:
    void OnStarted() override;
    void OnClosing() override;

    void NextButton_OnClick();
    Engine::Task<> DoubleButton_OnClick();
    void EquipButton_OnClick();
    void OnRewardedAdWatched(bool watched);

    /// Empty for a type that has no view.
    Engine::Handle<RewardView> View() const;
    int ShownAmount() const;
    void ShowAmount() const;
    void UnhookAndClose();

    Common::Reward reward_;
    std::string rewardedAdsContext_;
    std::string claimPrecizeContext_;
    bool doubled_ = false;
};

void RewardPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
