#pragma once

#include <functional>
#include <string>

#include "Common/UI/Kit/Box.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "WordSearch/Datas/RewardedBoardConfig.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class AmountIndicator;
class ProgressBar;

/// One objective: a bar, and the reward at its end.
class ProgressBarRewardItem final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> progressionText;
    Engine::Handle<ProgressBar> progressBar;
    Engine::Handle<AmountIndicator> rewardAmount;
    Engine::Handle<Engine::SceneObject> rewardCoins;
    Engine::Handle<Engine::Image> rewardDefaultImage;

    /// Shows it as it stood before this board. A reward that cannot be built is logged, and gets no picture.
    void Init(RewardedBoardConfig rewardedBoard, bool isVisibleAtStart);
    /// Fades the bar in and, after `delay`, fills it by this board's step.
    void Animate(float duration, float delay, std::function<void()> onComplete = {});

private:
    void OnCreated() override;
    void ShowReward();
    void ShowCount(int count);
    float Ratio(int count) const;

    RewardedBoardConfig rewardedBoard_;
};

ProgressBarRewardItem& AddProgressBarRewardItem(Engine::SceneObject& parent, std::string name,
                                                const Common::Kit::Box& box, Engine::Color color);

}  // namespace Vellamir::WordSearch
