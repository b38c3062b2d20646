#pragma once

#include "Common/ChallengesChain/ChainStates.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// One day of the daily chain: a box that shows its prize or, once that is won, a check mark.
class ChainElement final : public Engine::Component {
public:
    bool isLastChainElement = false;
    Engine::Handle<Engine::Image> box;
    Engine::Handle<Engine::SceneObject> checkMark;
    Engine::Handle<Engine::SceneObject> rewardIcon;
    Engine::Handle<Engine::Label> rewardAmount;
    Engine::Handle<Engine::Label> day;
    /// On a disc, which is its parent: tells the state without colour.
    Engine::Handle<Engine::Image> stateIcon;
    /// Lights up the day that can be played.
    Engine::Handle<Engine::Image> spotlight;

    Engine::Color normalColor{0.5F, 0.5F, 0.5F};
    Engine::Color availableColor{1, 0.92156863F, 0.015686275F};
    Engine::Color continueColor{0, 1, 1};
    Engine::Color retryColor{1, 0, 0};
    Engine::Color completedColor{0, 1, 0};
    Engine::Color currentDayTextColor;
    Engine::Color rewardAmountDefaultColor{1, 0.92156863F, 0.015686275F};
    Engine::Color dayTextDefaultColor{0.5F, 0.5F, 0.5F};
    float switchColorDuration = 0.5F;
    float disappearingDuration = 0.3F;
    float apearingDuration = 0.4F;

    void SetDay(int number);
    // None of these pays. A task completes when the look is in place, or another has replaced it.
    Engine::Task<> SetState(Common::ChallengeState state, bool playAnim);
    void GoToAvailableState(bool playAnim);
    Engine::Task<> UpdateView(bool showReward, Engine::Color boxColor, bool isAvailableState, bool playAnim);
    Engine::Task<> PlayChangeStateAnim(bool showRewardIcon, Engine::Color targetColor, bool isAvailableState);
    void SwitchCheckMarkAndReward(bool showReward);

    /// Pays the day's coins at once. They fly to the wallet when the prize has had the time to turn into a check mark.
    Engine::Routine GetReward();

private:
    void OnCreated() override;
    void OnRemoved() override;

    int Coins() const;
    void ShowStateIcon(const char* icon, bool isPlayable);
    Engine::Tween FadeColors(Engine::Color boxColor, bool showReward, bool isAvailableState);

    Engine::Tween sequence_;
    Engine::Vector2 rewardIconDefaultScale_{1, 1};
    bool coinsAwaitTheirFlight_ = false;
};

}  // namespace Vellamir::WordSearch
