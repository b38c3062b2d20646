#pragma once

#include <map>
#include <memory>
#include <string>

#include "Common/Missions/MissionController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

class ProgressBar;

/// The picture of each `RewardConfig::SpriteName`.
using RewardAtlas = std::map<std::string, Engine::Sprite>;

/// One row of the missions list. It fills in every part; which of them show is up to `statusAnimator`.
class MissionView final : public Engine::Component {
public:
    /// Of the row's own graph.
    static constexpr auto OutTrigger = "t_out";
    /// Of `statusAnimator`.
    static constexpr auto ChangeStatusTrigger = "t_changeStatus";
    static constexpr Engine::AnimatorId StatusParameter{"i_status"};

    RewardAtlas atlas;
    Engine::Handle<Engine::Label> description;
    Engine::Handle<Engine::Image> rewardImage;
    Engine::Handle<Engine::Label> rewardLabel;
    Engine::Handle<ProgressBar> progressBar;
    Engine::Handle<Engine::Label> progressLabel;
    Engine::Handle<Engine::Label> timer;
    Engine::Handle<Engine::Button> claimButton;
    Engine::Handle<Engine::Button> upcomingShortcutAdButton;
    Engine::Handle<Engine::Label> upcomingTimer;
    /// Reads "Daily" or "Weekly", on `missionsTypeBG`.
    Engine::Handle<Engine::Label> missionsCounter;
    Engine::Handle<Engine::Image> missionsTypeBG;
    Engine::Color dailyBG = Engine::Color::Hex(0xD09C35);
    Engine::Color weeklyBG = Engine::Color::Hex(0xD09C35);
    Engine::Handle<Engine::Animator> statusAnimator;

    /// Null for a placeholder.
    const std::shared_ptr<Common::MissionController>& MissionController() const { return mission_; }
    void Init(std::shared_ptr<Common::MissionController> mission);
    void UpdateView(bool forceUpdateStatus);

    void Disappear();
    void DisappearAnimComplete() { Owner().Destroy(); }

private:
    void OnFrame() override { UpdateView(false); }
    void OnRemoved() override;

    void ShowReward();
    void ShowTimers(MissionStatus status);
    Engine::Task<> ClaimButton_OnClick();
    Engine::Task<> AdButton_OnClick();

    std::shared_ptr<Common::MissionController> mission_;
    MissionStatus previousStatus_ = MissionStatus::None;
};

/// Beside a row's status graph: removes the row when that has played a mission's end.
class MissionViewContainer final : public Engine::Component {
public:
    void ExpiredAnimComplete() { Owner().GetInParents<MissionView>()->Disappear(); }
    void ClaimedAnimComplete() { Owner().GetInParents<MissionView>()->Disappear(); }
};

void MissionViewTemplate(Engine::SceneObject& root, RewardAtlas atlas);

}  // namespace Vellamir::Common
