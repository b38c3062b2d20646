/*
 * Turns the settings popup into a question with one answer: continue or go home. Each button leads
 * to `Answer`, which completes the task that `OpenAndWaitResult` returned and then closes the
 * popup. The completion source takes one result, so the first answer stands.
 */
#include "WordSearch/UI/Board/PausePopup.h"

#include "Common/UI/Kit/Kit.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

Task<PausePopup::Result> PausePopup::OpenAndWaitResult() {
    OpenAndWaitClose();
    return currentTaskCompletionSource_.GetTask();
}

void PausePopup::OnStarted() {
    SettingsPopup::OnStarted();
    // The base's own handler is taken off, so that the cross gives an answer instead of merely
    // closing.
    closeButton->Clicked.Unsubscribe(this);
    closeButton->Clicked.Subscribe(this, &PausePopup::Continue_OnClick);
    continueButton->Clicked.Subscribe(this, &PausePopup::Continue_OnClick);
    exitButton->Clicked.Subscribe(this, &PausePopup::Exit_OnClick);
}

void PausePopup::OnRemoved() {
    SettingsPopup::OnRemoved();
    // Closed without an answer, as the developer tools do, it must not leave the timer held.
    currentTaskCompletionSource_.TrySetResult(Result::Continue);
}

void PausePopup::Answer(Result result) {
    // Must come before `Close`: `OnRemoved` answers `Continue`, which would otherwise win over
    // `Home`.
    currentTaskCompletionSource_.TrySetResult(result);
    Close();
}

void PausePopupTemplate(SceneObject& root) {
    auto& popup = root.Add<PausePopup>();
    SceneObject& buttons = BuildSettingsCard(popup, "Pause/Title");
    const Kit::Box wide = Kit::Sized(Common::Style::PopupInnerWidth, Common::Style::ButtonHeight);
    popup.continueButton =
        Kit::PrimaryButton(buttons, "Continue", {.term = "Pause/Continue", .icon = "icon:play_arrow", .box = wide})
            .button;
    popup.exitButton =
        Kit::SecondaryButton(buttons, "Home", {.term = "Pause/Home", .icon = "icon:home", .box = wide}).button;
}

}  // namespace Vellamir::WordSearch
