#pragma once

#include <functional>

#include "Common/UI/Screens/TimedAnimatedUIElement.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::WordSearch {

/// The celebration of a solved board. It plays once, and never touches the input lock.
class CongratsEndAnim final : public Common::TimedAnimatedUIElement {
public:
    /// `closeGridCallback` runs when the board should clear away. Completes when the opening is over, while the element
    /// still shows, or when it is destroyed.
    Engine::Task<> Play(std::function<void()> closeGridCallback);
    void SetResult() { currentTaskCompletionSource_.TrySetResult(); }

    // For the animation.
    void TrigerCloseGridCallback();
    void OpeningFeedback_OnComplete() override;

private:
    void OnTargetedStateUpdated() override {}
    void OnOpened() override {}
    void OnClosing() override {}
    void OnClosed() override {}
    void OnRemoved() override { SetResult(); }

    std::function<void()> closeGridCallback_;
    Engine::CompletionSource<> currentTaskCompletionSource_;
};

/// Over the middle of `parent`.
CongratsEndAnim& AddCongratsEndAnim(Engine::SceneObject& parent);

}  // namespace Vellamir::WordSearch
