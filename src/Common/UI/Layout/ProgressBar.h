#pragma once

#include <functional>
#include <optional>

#include "Common/Sounds/Sound.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// A filled image that shows a progress from 0 to 1, and can run over the top several times on its way there.
class ProgressBar final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> bar;
    /// The fill at progress 0.
    float startRatio = 0;

    /// The progress that the fill shows now.
    float GetProgress() const;
    /// Shows it at the end of the frame or, while inactive, of the first frame in which it is active again.
    void SetProgress(float progress);
    /// Shows it at once.
    void UpdateRatio(float progress);

    /// Fills up `nCompletion` times, calling `onStepComplete` with 1, 2... and then rises to `toProgress`, each part in
    /// an equal share of `animDuration`. A way backwards is not animated. While `bar` is inactive it does nothing and
    /// calls nothing.
    void SetProgressAnimated(float fromProgress, float toProgress, float animDuration, int nCompletion = 0,
                             float startDelay = 0, SoundRef sound = {}, std::function<void()> onComplete = {},
                             std::function<void(int)> onStepComplete = {});

private:
    struct Animation {
        float from;
        float to;
        float duration;
        int completions;
        float delay;
        SoundRef sound;
        std::function<void()> onComplete;
        std::function<void(int)> onStepComplete;
    };

    void OnFrame() override;

    Engine::Routine ShowAtEndOfFrame(float progress);
    Engine::Routine Animate(Animation animation);
    void Show(float progress);
    void DropHeldProgress();

    /// Set while inactive, and then on its way to being shown.
    std::optional<float> heldProgress_;
    Engine::Routine showingHeldProgress_;
};

}  // namespace Vellamir::Common
