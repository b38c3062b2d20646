// The end of a solved board: its books, its celebration, its reward, and what comes next.

#include <ranges>

#include "Common/LifeCycle/CurrentUserLifeCycleManager.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/Services/Log.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/AdventureMode/AdventureModeProgressionToRewardProvider.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Collections/CollectionUnlockPopup.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Genius/GeniusModeProgressionToRewardProvider.h"
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsPopup.h"
#include "WordSearch/Themes/ThemesModeProgressionToRewardProvider.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/Scenery/Background.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::UIManager;

// Challenge has no provider and would throw here. OnBoardCompleted sends that mode straight to its
// own screen instead.
std::shared_ptr<ProgressionToRewardsProvider> RewardProvider(LevelMode mode,
                                                             const std::shared_ptr<BoardManager>& board) {
    switch (mode) {
        case LevelMode::Adventure: return std::make_shared<AdventureModeProgressionToRewardProvider>();
        case LevelMode::Themes: return std::make_shared<ThemesModeProgressionToRewardProvider>(board);
        case LevelMode::Genius: return std::make_shared<GeniusModeProgressionToRewardProvider>(board);
        default: throw NotImplementedError(EnumName(mode));
    }
}

Task<ProgressionToRewardsPopupResult> ShowReward(LevelMode mode, const std::shared_ptr<BoardManager>& board) {
    const auto provider = RewardProvider(mode, board);
    const char* path = Common::MissionsManager::AreMissionEnabled() ? "ProgressionToRewardsPopupWithMissions"
                                                                    : "ProgressionToRewardsPopup";
    return UIManager::AddPopup<ProgressionToRewardsPopup>(path).OpenAndWaitClose(provider);
}

void SucceedDailyChallenge() {
    Common::ChainStateManager& chain = DailyChallengeScreen::ChainStateManager();
    // This runs again when a solved board is reopened, before the check for an earlier payment.
    // Only a challenge in the Started state is marked, so repeating it changes nothing.
    if (chain.CurrentChallengeState() == Common::ChallengeState::Started) chain.MarkCurrentChallengeAsSucceeded();
    if (UserDatas::DailyFTUEState() == GameModesFTUEState::TODO) {
        UserDatas::SetDailyFTUEState(GameModesFTUEState::COMPLETED);
    }
}

}  // namespace

Routine GameManager::WinIfBoardIsCompleted() {
    // The phase test lets a board end only once, however often this is called.
    if (phase_ != BoardPhase::Playing || !board_->IsCompleted()) co_return;
    // Must come before the phase changes, or SaveBoard would do nothing. If the game closes during
    // the wait below, the saved board is found solved at its next start, and StartLevel calls this
    // method again.
    SaveBoard();
    phase_ = BoardPhase::Completed;
    ResetTimer();
    TopBar::Instance()->DisableButtonsInteractivity();
    screen_->UnactiveAllButtons();
    CharacterGrid().StopInput();

    co_await WaitUnscaledSeconds(1.5F);
    OnBoardCompleted();
}

Routine GameManager::OnBoardCompleted() {
    const WordSearch::LevelMode mode = levelMode_;
    try {
        // The books are settled before the first wait, so an interrupted celebration cannot cost
        // the player the stars.
        const bool justPaid = SettleCompletion();
        if (IsTimeLimited()) TopBar::Instance()->HideTimer(false);
        SoundsList::Instance().LevelComplete->Play();
        // The animation runs alongside the stars. It is awaited only after them, so the reward
        // popup waits for whichever ends last.
        const Task<> celebration = screen_->PlayCongratsEndAnim();
        if (HasStarsToCollect()) co_await CelebrateStars(justPaid);
        co_await celebration;

        if (mode == WordSearch::LevelMode::Challenge) {
            LeaveForModeScreen(mode);
        } else {
            // Noted before the reward popup, so that AnnounceAdventureUnlocks can tell whether a
            // new background was unlocked in the meantime.
            const std::string background = Background::Instance()->GetLastUnlockedBackgroundID();
            const ProgressionToRewardsPopupResult result = co_await ShowReward(mode, board_);
            if (mode == WordSearch::LevelMode::Adventure) co_await AnnounceAdventureUnlocks(background);

            if (result.choice == ProgressionToRewardsPopupChoice::Menu) {
                LeaveForModeScreen(mode);
            } else if (mode == WordSearch::LevelMode::Adventure) {
                // Neither start is awaited. Starting a board goes through LeaveBoard, which stops
                // the manager's routines, this one among them, and BoardCompleted has still to be
                // raised below.
                StartCurrentLevel();
            } else {
                StartBoardWhenReady(result.nextBoardConfigTask, mode);
            }
        }
    } catch (const std::exception& error) {
        // Every button is off by now.
        Common::Log::Exception(error);
        LeaveForModeScreen(mode);
    }
    // Raised on the failure path too, once the mode's screen has been asked for.
    BoardCompleted.Raise(*this);
}

/// Counts the board and pays its stars, together with the mark that says so. False when an earlier run already did.
bool GameManager::SettleCompletion() {
    if (levelMode_ == WordSearch::LevelMode::Challenge) SucceedDailyChallenge();
    // The first level may have been left and then solved unguided. The next launch must not go back to it.
    if (levelMode_ == WordSearch::LevelMode::Adventure) UserDatas::SetTutoIsCompleted(true);
    // The mark lives in the board's saved state, so a solved board that is reopened plays its
    // ending again but is neither counted nor paid twice.
    if (board_->State()->IsCompletionPaid()) return false;

    board_->State()->MarkCompletionPaid();
    // The mark and the payment reach the save store with no wait between them, so a write to disk
    // cannot fall between the two.
    StoreProgress();
    UserDatas::SetNbCompletedBoards(UserDatas::NbCompletedBoards() + 1);
    Common::CurrentUserLifeCycleManager::AddEndedGameCount(EnumName(levelMode_), 1);
    if (HasStarsToCollect()) {
        // Three star words at 2 stars each pay 6 stars.
        const int stars = board_->GetWordAmount(WordType::Star) * GameSettings::StarPerWord();
        Consumables::Add(Consumable::Star, stars, SourceType::Reward, "star_word");
    }
    return true;
}

// Relies on SettleCompletion having paid first, as the unlocks are judged by the new star total.
// On a reopened board the flying stars are skipped, but unlocks not yet announced are still shown.
Routine GameManager::CelebrateStars(bool justPaid) {
    if (justPaid) co_await TopBar::Instance()->CreateStarsAt(board_->GetWordAmount(WordType::Star), WordList());

    const auto items = CollectionsConfig::Instance()->GetCollectionItemDatas();
    for (const CollectionItemData& item : items | std::views::reverse) {
        // An item that needs 10 stars is passed over at 9 and announced at 10, unless it was
        // announced before.
        if (CollectionsConfig::IsMarkedUnlocked(item) || item.nStarToUnlock > UserDatas::Star()) continue;
        // Marked before its popup opens, so an interrupted announcement is not repeated. Items not
        // yet reached in the loop stay unmarked and come up after a later board.
        CollectionsConfig::MarkUnlocked(item);
        co_await UIManager::AddPopup<CollectionUnlockPopup>().Init(item).OpenAndWaitClose();
    }
}

Routine GameManager::AnnounceAdventureUnlocks(std::string previousBackground) {
    if (const auto popup = Common::MissionsManager::Instance()->TryShowMissionsUnlockedPopup()) co_await *popup;
    // With the same background as before the popup, there is nothing to reveal.
    if (Background::Instance()->GetLastUnlockedBackgroundID() == previousBackground) co_return;

    // The board is hidden before the background changes, so that the change can be seen. The two
    // waits hold back the next board for 4 seconds in all.
    screen_->HideEverythingWithTransition(0.35F);
    co_await WaitUnscaledSeconds(1.5F);
    Background::Instance()->SetToLastUnlocked();
    co_await WaitUnscaledSeconds(2.5F);
}

}  // namespace Vellamir::WordSearch
