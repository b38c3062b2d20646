#pragma once

#include "WordSearch/SettingsPopup/SettingsPopup.h"

namespace Vellamir::WordSearch {

/// The settings of a paused board, with the ways back to it and out of it. Its cross continues.
class PausePopup final : public SettingsPopup {
public:
    enum class Result { Continue = 0, Home = 1 };

    Engine::Handle<Engine::Button> continueButton;
    Engine::Handle<Engine::Button> exitButton;

    /// `OpenAndWaitClose` with the player's first answer.
    Engine::Task<Result> OpenAndWaitResult();
    void Continue_OnClick() { Answer(Result::Continue); }
    void Exit_OnClick() { Answer(Result::Home); }

private:
    void OnStarted() override;
    void OnRemoved() override;
    void Answer(Result result);

    Engine::CompletionSource<Result> currentTaskCompletionSource_{this};
};

void PausePopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
