#pragma once

#include <functional>
#include <optional>

#include "Common/Sounds/Sound.h"
#include "Common/UI/Kit/Box.h"
#include "Common/UI/Kit/Style.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// A bar whose width grows inside a track. Progress runs from 0 to 1, and is not clamped.
class ProgressBar final : public Engine::Component {
public:
    /// An animation advances by this many seconds' worth in every sixtieth of a second.
    static constexpr float FixedStep = 1.0F / 50;

    /// The track.
    Engine::Handle<Engine::SceneObject> barFillArea;
    Engine::Handle<Engine::SceneObject> bar;
    /// The width at 0.
    float minSize = 60;

    float GetBarWidth(float progress) const;
    float GetProgress() const;

    /// Takes effect at the end of this frame or, while hidden, of the first frame in which it shows.
    void SetProgress(float progress);
    /// Does nothing while the bar is hidden, and then never calls `onComplete`.
    void SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay,
                             Common::SoundRef sound = {}, std::function<void()> onComplete = {});

private:
    void OnFrame() override;
    void Show(float progress);
    Engine::Routine ShowAtEndOfFrame(float progress);
    Engine::Routine Grow(float from, float to, float duration, float delay, Common::SoundRef sound,
                         std::function<void()> onComplete);

    std::optional<float> waitingProgress_;
};

/// A pill-shaped track, which is the component's object, with an empty bar. A label added to it draws on top.
ProgressBar& AddProgressBar(Engine::SceneObject& parent, std::string name, const Common::Kit::Box& box,
                            Engine::Color color = Common::Style::Mint);

}  // namespace Vellamir::WordSearch
