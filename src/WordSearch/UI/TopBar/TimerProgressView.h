#pragma once

#include <optional>
#include <string>

#include "Common/UI/Kit/Box.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The clock of a timed board. Its icon bounces as the time runs out.
class TimerProgressView final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> timeText;
    Engine::Handle<Engine::SceneObject> timeIconBackground;
    Engine::Handle<Engine::Image> timeRadialFill;
    /// The share of the time from which the icon bounces.
    float ratioToMoveTimeIcon = 0.8F;
    float delayBetweenBounces = 2;
    float timeIconPunchRotation = 15;
    Engine::Vector2 timeIconPunchScale{1.2F, 1.2F};
    int timeIconTweenVibrato = 2;
    float timeIconTweenDuration = 3;
    /// Takes the minutes and the seconds.
    std::string timeFormat = "{0:0}:{1:00}";

    void Init();
    /// `ratioProgress` is the share of the time that has passed.
    void UpdateProgress(float ratioProgress, float remainingSeconds);
    /// Rings. A bounce under way plays out; later ones are silent until `Init`.
    void StopEndTimerAnimation();

private:
    void Bounce();
    void ResetIcon();

    bool playEveryBounceSound_ = true;
    std::optional<float> lastBounceSecond_;
    Engine::Tween sequence_;
};

TimerProgressView& AddTimerProgressView(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
