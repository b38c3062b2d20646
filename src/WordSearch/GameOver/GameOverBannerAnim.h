#pragma once

#include <optional>

#include "Common/UI/Screens/AnimatedUIElement.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::WordSearch {

/// Tells the player that the time is up. It leaves input locked, for the popup that follows to unlock.
class GameOverBannerAnim final : public Common::AnimatedUIElement {
public:
    /// In seconds.
    float openDuration = 2;

    static GameOverBannerAnim& CreateInstance(Engine::SceneObject& parent);

    /// Completes when it has closed again. A call made meanwhile shares the task.
    Engine::Task<> PlayAndHide();
    /// Throws.
    [[noreturn]] void Open();

private:
    void OnCurrentStateUpdated() override;
    Engine::Routine CloseAfterDuration();

    std::optional<Engine::CompletionSource<>> currentTaskCompletionSource_;
};

void GameOverBannerAnimTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
