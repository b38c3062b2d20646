/*
 * Shows how much of the board was solved and turns the player's button into the result of a task.
 * `OpenAndWaitClose` opens the popup, fills in the progress and hands out the task; the handlers
 * subscribed in `OnStarted` end in `SetResult`, which completes it. The template function sets the
 * handles that these methods rely on.
 */
#include "WordSearch/GameOver/GameOverPopup.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/Format.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/GameOver/GameOverWatchAdsButton.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

Task<GameOverUserChoice> GameOverPopup::OpenAndWaitClose(bool continueAllowed) {
    // The base's own task is dropped: callers wait for `currentTaskCompletionSource_` instead,
    // which carries the choice.
    BasePopup::OpenAndWaitClose();
    continueBuyButton->Owner().SetActive(continueAllowed);

    const BoardManager& board = *GameManager::Instance()->Board();
    completionText->SetText(Format(CompletionTextTemplate(), board.GetFoundWordsAmount(), board.GetWordAmount()));
    // With 6 of 8 words found the bar fills to 0.75. Without the casts, integer division would
    // leave it at 0 until the last word.
    completion->SetFillAmount(static_cast<float>(board.GetFoundWordsAmount()) /
                              static_cast<float>(board.GetWordAmount()));
    return currentTaskCompletionSource_.GetTask();
}

Task<> GameOverPopup::OpenAndWaitClose() {
    // This signature can neither tell whether continuing is allowed nor return the choice.
    throw NotImplementedError("Use OpenAndWaitClose(bool continueAllowed) instead");
}

const std::string& GameOverPopup::CompletionTextTemplate() {
    // Kept from the first call, before `SetText` replaces the label's text. Read later, the label
    // would hold the numbers of an earlier opening and no places to fill.
    if (!completionTextTemplate_) completionTextTemplate_ = completionText->Text();
    return *completionTextTemplate_;
}

void GameOverPopup::OnStarted() {
    // Continuing hangs on the advert having been watched to the end, not on the click; restarting
    // needs the click alone.
    continueBuyButton->AdFullyWatched.Subscribe(this, [this] { SetResult(GameOverUserChoice::Continue); });
    retryButton->Clicked.Subscribe(this, [this] { SetResult(GameOverUserChoice::Restart); });
}

void GameOverPopup::SetResult(GameOverUserChoice choice) {
    // Closing comes first, so that the code waiting for the choice resumes with the popup already
    // on its way out.
    Close();
    currentTaskCompletionSource_.TrySetResult(choice);
}

void GameOverPopupTemplate(SceneObject& root) {
    SceneObject& card = Kit::PopupFrame(root, {.titleTerm = "GameOver/TimeIsUp", .picture = "clock"}).card;
    auto& popup = root.Add<GameOverPopup>();

    const Kit::BarParts bar = Kit::Bar(card, "Completion", Kit::Sized(Style::ButtonWidth, 68));
    bar.label.SetTerm("GameOver/Completion");
    popup.completionText = bar.label;
    popup.completion = bar.fill;
    Kit::Paragraph(card, "Offer", "GameOver/Offer");

    SceneObject& advert = Kit::AdvertButton(card, "Continue", {.term = "GameOver/Continue"}).object;
    popup.continueBuyButton = advert.Add<GameOverWatchAdsButton>();
    popup.retryButton =
        Kit::SecondaryButton(card, "Restart", {.term = "GameOver/Restart", .icon = "icon:replay"}).button;
}

}  // namespace Vellamir::WordSearch
