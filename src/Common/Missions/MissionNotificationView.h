#pragma once

#include <memory>

#include "Common/Missions/MissionController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::Common {

class ProgressBar;

/// The toast that shows a mission's progress during play. It takes no touches, and destroys itself.
class MissionNotificationView final : public Engine::Component {
public:
    static constexpr auto ShowTrigger = "t_show";
    static constexpr Engine::AnimatorId IsProgressAnimDoneParameter{"b_isProgressAnimDone"};
    static constexpr Engine::AnimatorId IsCompletedParameter{"b_isCompleted"};

    /// Puts a toast under the UI root, to show when those before it are done.
    static void Enqueue(std::shared_ptr<Common::MissionController> mission);
    /// How opaque the toast in sight is, 0 when there is none. A screen fades what lies under it by as much.
    static float Shown();

    Engine::Handle<Engine::Label> description;
    Engine::Handle<ProgressBar> progressBar;
    Engine::Handle<Engine::Label> progressLabel;
    float progressBarAnimDuration = 0.2F;

    Engine::Event<> OnDone;

    const std::shared_ptr<Common::MissionController>& MissionController() const { return mission_; }
    /// The ratios that the last toast reached, and that this one will.
    float StartProgress() const;
    float EndProgress() const;

    void Init(std::shared_ptr<Common::MissionController> mission);
    void UpdateView();
    /// It is done at once when an earlier toast has shown this progress.
    void Show();

    // Called by its graph.
    void StartProgressAnimation();
    void NotificationDone();

private:
    void OnRemoved() override { OnDone.Clear(); }
    void OnProgressShown();

    std::shared_ptr<Common::MissionController> mission_;
};

void MissionNotificationViewTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
