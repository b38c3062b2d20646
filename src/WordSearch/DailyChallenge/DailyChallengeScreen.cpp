/*
 * Draws the daily screen from the state of the chain and reacts to its button. `UpdateView` is the
 * centre: it renews a finished chain if that is due, then chooses the button's look, its action
 * and the information line. A launch switches the button off, waits for the board and redraws if
 * the screen is still shown. Opening the screen also handles the first win ever, whose popup comes
 * before the top bar and the chain's animation.
 */
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"

#include "Common/Services/Log.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/DailyChallenge/DailyChain.h"
#include "WordSearch/DailyChallenge/DailyChallengeTimer.h"
#include "WordSearch/DailyChallenge/DailyFTUEPopup.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Tutorial/GameModesFTUE.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "WordSearch/UI/Scenery/Background.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using Common::ChainState;
using Common::UIManager;
using Localization::Translate;
namespace Log = Common::Log;

namespace {

// Renews only a closed chain whose wait is over and whose wins have all been shown. The chain
// index must rise together with the reset, because `GetTotalGamesPlayed` counts five wins for each
// earlier chain: a first chain that is fully won gives 0 * 5 + 4 + 1 = 5, and the next one starts
// from 1 * 5.
void RenewIfDue(Common::ChainStateManager& chain, DailyChain& view) {
    if (chain.ChainState() != ChainState::ActionOnChainCompletedHasBeenPerformed) return;
    if (chain.Provider().Availability() != Common::Availability::Available) return;
    // The renewal would erase it unpaid.
    if (DailyChain::HasUnshownWin()) return;

    view.ForgetShownWins();
    UserDatas::SetDailyCurrentChainIndex(UserDatas::DailyCurrentChainIndex() + 1);
    chain.ResetChain();
    Log::Info(Format("New daily challenge chain (index : {0})", UserDatas::DailyCurrentChainIndex()));
}

}  // namespace

std::string DailyChallengeScreen::NextChallengeAvailableText() {
    return Translate("NextChallengeAvailable");
}

std::string DailyChallengeScreen::NextChainAvailableText() {
    return Translate("NewChainAvailable");
}

std::string DailyChallengeScreen::ChallengeAvailableText() {
    return Translate("NewChallengeAvailable");
}

Task<> DailyChallengeScreen::InitializeAsync() {
    // `UpdateView` uses this handle at once, so it has to be set first.
    playButtonComponent_ = playButton->Get<Button>();
    timer->Get<DailyChallengeTimer>()->Init();
    UpdateView();
    return BaseScreen::InitializeAsync();
}

void DailyChallengeScreen::UpdateView() {
    // Each redraw subscribes one action. All of them, the lambda included, are registered under
    // `this`, so this call removes the previous one; otherwise a click would run old and new
    // actions together.
    playButtonComponent_->Clicked.Unsubscribe(this);
    playButtonComponent_->SetInteractable(true);
    Common::ChainStateManager& chain = ChainStateManager();
    RenewIfDue(chain, *dailyChain);

    switch (const ChainState state = chain.ChainState()) {
        case ChainState::NewChallenge:
        case ChainState::RetryChallenge: OfferChallenge(playStateConfig); break;
        case ChainState::ContinueChallenge: OfferChallenge(continueStateConfig); break;
        case ChainState::PendingNewChallenge:
            OfferSomethingElse();
            ShowInfo(NextChallengeAvailableText(), true);
            break;
        // Closes the chain before the drawing below, which reads the state again and so sees the
        // closed one. `RenewIfDue` has already run, so a chain closed here is renewed by a later
        // `UpdateView` at the earliest.
        case ChainState::ChainCompletedPendingAction: chain.MarkFinalChainActionAsPerformed(); [[fallthrough]];
        case ChainState::ActionOnChainCompletedHasBeenPerformed:
            OfferSomethingElse();
            ShowInfo(NextChainAvailableText(), true);
            break;
        default: throw NotImplementedError(EnumName(state));
    }
}

// One handler serves new, retried and continued challenges, because `LaunchDailyChallenge` chooses
// the path from the chain itself. The index counts from 0, so the first board is shown as day 1.
void DailyChallengeScreen::OfferChallenge(const ButtonStateConfig& look) {
    playButtonComponent_->Clicked.Subscribe(this, &DailyChallengeScreen::InternalLaunchDailyChallenge);
    playButton->UpdateLayout(look, Format(Translate("DayFormat"), ChainStateManager().CurrentChallengeIndex() + 1));
    ShowInfo(ChallengeAvailableText(), false);
}

/// The adventure right after a win, and the way home on later visits.
void DailyChallengeScreen::OfferSomethingElse() {
    // The saved state is a plain number, hence the cast. If it equals the current state, the
    // button leads home; if it differs, the button starts the adventure level.
    if (UserDatas::DailyPreviousChainState() == static_cast<int>(ChainStateManager().ChainState())) {
        Log::Info("Show go home button");
        playButtonComponent_->Clicked.Subscribe(this, &DailyChallengeScreen::GoBackHomePage);
        playButton->UpdateLayout(homeStateConfig, Translate("OtherModes"));
    } else {
        playButtonComponent_->Clicked.Subscribe(this, [] { GameManager::Instance()->StartCurrentLevel(); });
        playButton->UpdateLayout(playAdventureLevelStateConfig, Format(Translate("LevelFormat"), UserDatas::Level()));
    }
}

void DailyChallengeScreen::ShowInfo(const std::string& text, bool withCountdown) {
    infoAreaBackground->SetColor(withCountdown ? challengeUnavailableTextAreaColor : challengeAvailableTextAreaColor);
    infoText->SetColor(withCountdown ? challengeUnavailableTextColor : challengeAvailableTextColor);
    infoText->SetText(text);
    timer->SetActive(withCountdown);
}

Routine DailyChallengeScreen::InternalLaunchDailyChallenge() {
    // Comes before the new look, so that no second click gets through while the board is prepared.
    playButtonComponent_->SetInteractable(false);
    playButton->UpdateLayout(playStateConfig, Translate("Daily/Preparing"));
    try {
        co_await LaunchDailyChallenge();
    } catch (const std::exception& error) {
        // A failed launch ends here, so the redraw below still runs and makes the button usable
        // again.
        Log::Exception(error);
    }
    // A successful launch, or the player, may have replaced this screen during the wait. Only the
    // screen still on show is redrawn.
    if (UIManager::TryGetScreen().Get() == this) UpdateView();
}

Task<> DailyChallengeScreen::GoBackHomePage() {
    co_await UIManager::SetScreen<MenuScreen>();
}

// Stays true from the first win until `CelebrateFirstWin` clears the flag. `OnOpening` and
// `OnOpened` both ask, and must get the same answer within one opening.
bool DailyChallengeScreen::IsFirstWinDue() {
    return UserDatas::IsFirstDaily() && ChainStateManager().NSucceededChallenge() > 0;
}

void DailyChallengeScreen::OnOpening() {
    BaseScreen::OnOpening();
    Background::Instance()->SetDefault();
    if (IsFirstWinDue()) {
        // The bar stays away until the popup has closed; `CelebrateFirstWin` brings it back.
        TopBar::Instance()->Hide();
    } else {
        TopBar::Instance()->HideAndShowBackTopBar();
    }
}

void DailyChallengeScreen::OnOpened() {
    BaseScreen::OnOpened();
    if (IsFirstWinDue()) {
        CelebrateFirstWin();
        return;
    }
    if (UserDatas::IsFirstDaily()) GameModesFTUE::TryShowDailyChallengePopup(*playButtonComponent_);
    dailyChain->PlayAnim();
}

Routine DailyChallengeScreen::CelebrateFirstWin() {
    // Cleared before the wait, so that opening the screen again does not celebrate twice.
    UserDatas::SetIsFirstDaily(false);
    co_await UIManager::AddPopup<DailyFTUEPopup>().OpenAndWaitClose();
    TopBar::Instance()->HideAndShowBackTopBar();
    // Played only after the popup has closed, in place of the call that `OnOpened` skips.
    dailyChain->PlayAnim();
}

}  // namespace Vellamir::WordSearch
