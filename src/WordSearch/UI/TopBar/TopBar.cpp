/*
 * Switches the bar between layouts and keeps its buttons, wallets, score, clock and width in step.
 * Layout requests end in `ShowIn`, either directly or once the bar has closed, with `nextLayout_`
 * holding the one that waits. `coinFlights_` counts the coin flights under way and, together with
 * `layout_`, decides whether the score or the coins show. `openedForCoins_` marks a bar that was
 * opened just for a flight, so that the last landing closes it again.
 */
#include "WordSearch/UI/TopBar/TopBar.h"

#include <utility>

#include "Common/System/IntExtension.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Collections/CollectionsPopup.h"
#include "WordSearch/CurrencyWallet/CurrencyWalletCounter.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCounter.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCurrencyWallet.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/SettingsPopup/SettingsPopup.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "WordSearch/UI/TopBar/TimerProgressView.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::UIManager;
using Common::IntExtension::WithSpaceSeparator;

// The clock rests at y 0, so this is 125 above its place.
constexpr float HiddenTimerY = 125;
constexpr float TimerSlideSeconds = 0.3F;
constexpr float WidthSeconds = 0.5F;

struct State {
    Handle<TopBar> instance;
};

}  // namespace

Handle<TopBar> TopBar::Instance() {
    return PerRun<State>().instance;
}

void TopBar::OnCreated() {
    AnimatedUIElement::OnCreated();
    if (!Instance()) PerRun<State>().instance = this;

    // Not left to OnStarted, which would undo a layout asked for in the same frame.
    KeepOnly(settingsButton, false);
    scoreIndicator->SetActive(false);
    HideTimer(true);
    StarsWallet->Owner().SetActive(GameSettings::CollectionFeatureEnabled());
}

void TopBar::OnStarted() {
    settingsButton->Clicked.Subscribe(this, [] { UIManager::AddPopup<SettingsPopup>().OpenAndWaitClose(); });
    backButton->Clicked.Subscribe(this, [] { UIManager::SetScreen<MenuScreen>(); });
    pauseButton->Clicked.Subscribe(this, [this] { OnPauseButtonClick.Raise(*this); });
    collectionButton->Clicked.Subscribe(this, &TopBar::OpenCollections);
    Localization::LanguageChanged().Subscribe(this, &TopBar::ShowBestScore);
}

Task<> TopBar::OpenCollections() {
    GameManager::Instance()->SetTimerPlay(false);
    co_await UIManager::AddPopup<CollectionsPopup>().OpenAndWaitClose();
    // Fetched again, because the manager may have gone while the popup was open.
    if (const auto game = GameManager::Instance()) game->SetTimerPlay(true);
}

// Layouts

void TopBar::HideAndShowScoreTopBar(int bestScore) {
    ResetScores(bestScore);
    HideAndShow(Layout::Score);
}

void TopBar::ShowScoreIndicatorTopBar(int bestScore) {
    ResetScores(bestScore);
    ShowIn(Layout::Score);
}

void TopBar::Show() {
    // Someone now wants the bar open for its own sake, so the last coin to land must not close it.
    openedForCoins_ = false;
    // A layout that waits for the bar to close is shown now. `ShowIn` clears it, so the callback
    // of that close finds nothing left to do.
    if (nextLayout_) return ShowIn(*nextLayout_);
    Open();
}

void TopBar::Hide() {
    HideTimer();
    Close();
}

void TopBar::HideAndShow(Layout layout) {
    nextLayout_ = layout;
    openedForCoins_ = false;
    Close([this] {
        // Reads the member when the bar has closed, not the `layout` of this call. If Back and
        // then Pause are asked for during one close, Pause opens, and a further callback finds the
        // member empty.
        if (nextLayout_) ShowIn(*nextLayout_);
    });
}

void TopBar::ShowIn(Layout layout) {
    layout_ = layout;
    nextLayout_.reset();
    openedForCoins_ = false;

    switch (layout) {
        case Layout::Main: KeepOnly(settingsButton, true); break;
        case Layout::Back: KeepOnly(backButton, false); break;
        case Layout::Pause: KeepOnly(pauseButton, true); break;
        case Layout::Score: KeepOnly(pauseButton, false); break;
        case Layout::CoinsReward: KeepOnly(nullptr, false); break;
    }
    UpdateWalletVisibility();
    // The reward may be in the inventory already, and has yet to be seen landing.
    if (layout != Layout::CoinsReward) {
        UpdateCoinsAmountText();
        StarsWallet->CurrencyCounter()->UpdateCurrencyAmountText();
    }
    Open();
}

void TopBar::KeepOnly(Handle<Button> button, bool withCollections) {
    // With no button to keep, as for the coins reward, the whole panel goes.
    leftPanel->SetActive(static_cast<bool>(button));
    const bool collections = withCollections && GameSettings::CollectionFeatureEnabled();
    for (const auto& each : leftPanel->GetAllInChildren<Button>()) {
        const bool kept = each == button || (collections && each == collectionButton);
        each->Owner().SetActive(kept);
        // Undoes `DisableButtonsInteractivity`, which would otherwise carry over into the new
        // layout.
        if (kept) each->SetInteractable(true);
    }
}

void TopBar::UpdateWalletVisibility() {
    // The score and the coins wallet take turns. In the score layout a flight brings up the wallet
    // as its target, and the score returns when the count is back at 0.
    const bool showsScore = layout_ == Layout::Score && coinFlights_ == 0;
    scoreIndicator->SetActive(showsScore);
    CoinsWallet->Owner().SetActive(!showsScore);
    // Coins are granted from popups, whose backdrop would dim the wallet.
    CoinsWallet->Get<Canvas>()->overrideSorting = layout_ == Layout::CoinsReward || coinFlights_ > 0;
}

void TopBar::DisableButtonsInteractivity() {
    pauseButton->SetInteractable(false);
    collectionButton->SetInteractable(false);
}

// The clock and the width

void TopBar::ShowTimer() {
    SceneObject& clock = timer->Owner();
    clock.SetActive(true);
    // Placed there first, so the slide runs in full even if the clock was already showing.
    clock.SetAnchoredPosition({0, HiddenTimerY});
    // A hide under way would pull the clock up again and deactivate it at the end.
    timerSlide_.Kill();
    timerSlide_ = Tweens::MoveAnchored(clock, {0, 0}, TimerSlideSeconds);
}

void TopBar::HideTimer(bool skipAnim) {
    SceneObject& clock = timer->Owner();
    timerSlide_.Kill();
    if (skipAnim) return clock.SetActive(false);
    timerSlide_ = Tweens::MoveAnchored(clock, {0, HiddenTimerY}, TimerSlideSeconds).OnComplete([&clock] {
        clock.SetActive(false);
    });
}

void TopBar::SetWidth(float width) {
    const Vector2 size = widthRectangle->SizeDelta();
    // Also when there is nothing to do: a change under way would carry it off again.
    widthTween_.Kill();
    if (size.x == width) return;
    // Recorded once, so later changes do not replace it: after 900, 700 and 600 the width to
    // restore is still 900.
    if (initialWidth_ == 0) initialWidth_ = size.x;
    widthTween_ = Tweens::Resize(*widthRectangle, {width, size.y}, WidthSeconds);
}

void TopBar::RestoreInitialWidth() {
    if (initialWidth_ != 0) SetWidth(initialWidth_);
}

// Scores

void TopBar::SetCurrentScore(int score) {
    currentScoreText->SetText(WithSpaceSeparator(score) + " pts");
}

void TopBar::ResetScores(int bestScore) {
    // Kept because a change of language builds the text again from it.
    lastBestScoreShown_ = bestScore;
    ShowBestScore();
    SetCurrentScore(0);
}

void TopBar::ShowBestScore() {
    bestScoreText->SetText(Format(Localization::Translate("BestScoreFormat"), WithSpaceSeparator(lastBestScoreShown_)));
}

// Currencies

void TopBar::UpdateCoinsAmountText() {
    CoinsWallet->CurrencyCounter()->UpdateCurrencyAmountText();
}

Task<> TopBar::CreateCoinsAt(int coinsAmount, Vector2 from) {
    // A bar that is closed but has a layout waiting will reopen by itself, and `ShowIn` here would
    // discard that layout.
    if (TargetedState() == Common::UITargetedState::Closed && !nextLayout_) {
        ShowIn(Layout::CoinsReward);
        // Set after `ShowIn`, which clears it.
        openedForCoins_ = true;
    }
    ++coinFlights_;
    UpdateWalletVisibility();

    const Task<> flight = CoinsWallet->CreateCurrencyItemsAt(coinsAmount, from, CurrencyMovement::Normal);
    flight.Then([bar = Handle(this)] {
        // The bar may have gone before the coins land. Of two flights, the first to land takes the
        // count from 2 to 1 and stops here; the second takes it to 0 and goes on to tidy up.
        if (!bar || --bar->coinFlights_ > 0) return;
        bar->UpdateWalletVisibility();
        // Reads and clears the mark in one step. It is false if another request has taken over the
        // bar since, which then stays open.
        if (std::exchange(bar->openedForCoins_, false)) bar->Close();
    });
    co_await flight;
}

Task<> TopBar::CreateStarsAt(int starsAmount, WordList& wordList) {
    // A coroutine keeps a reference parameter as a reference, which could dangle once it is
    // suspended, so the list is handed over as a handle.
    return FlyStars(starsAmount, wordList);
}

Task<> TopBar::FlyStars(int starsAmount, Handle<WordList> wordList) {
    const bool wasShown = StarsWallet->IsActiveAndEnabled();
    StarsWallet->Owner().SetActive(true);
    // Holds a handle to the counter and tests it when called, since the word list may have gone by
    // then.
    const auto emptySlots = [slots = wordList->StarsWallet()->StarsCounter()] {
        if (slots) slots->DisableAllStars();
    };
    co_await StarsWallet->CreateCurrencyItemsAt(starsAmount, wordList->StarsCollectedOrigin()->WorldPosition(),
                                                CurrencyMovement::Fast, emptySlots);
    // The bar may have been destroyed during the wait, so its members are touched only if it is
    // still alive.
    if (IsAlive()) StarsWallet->Owner().SetActive(wasShown);
}

}  // namespace Vellamir::WordSearch
