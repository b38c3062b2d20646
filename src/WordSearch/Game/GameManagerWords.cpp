// From a released selection to a found word and what it earns.

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Common/Timing/Timer.h"
#include "Engine/Json/Json.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/CurrencyWallet/CurrencyRewardAnim.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/GeniusScore.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Log = Common::Log;

/// On a board that takes its words one at a time.
std::optional<WordPosition> GameManager::WordAskedFor() const {
    // With every word found there is no current word to ask the board for. The empty result equals
    // no word, so TryGetNotFoundWordPosition then matches nothing.
    if (board_->GetFoundWordsAmount() >= board_->GetWordAmount()) return std::nullopt;
    return board_->CurrentWordPosition();
}

// A word may be dragged from either end: one stored from (2, 0) to (5, 0) also matches a selection
// from (5, 0) to (2, 0). The result is the board's own position, in its stored direction.
std::optional<WordPosition> GameManager::TryGetNotFoundWordPosition(Vector2Int from, Vector2Int to) {
    if (!IsBoardInPlay()) return std::nullopt;
    for (const WordPosition& word : board_->GetNonFoundWordPositions()) {
        const Vector2Int start = word.StartPosition();
        const Vector2Int end = word.EndPosition();
        if ((start != from || end != to) && (start != to || end != from)) continue;
        // On a board that asks for one word at a time, a correct selection of a different word is
        // passed over and ends as no match.
        if (!IsOneWordAtATime() || word == WordAskedFor()) return word;
    }
    return std::nullopt;
}

void GameManager::CharacterGrid_WordFound(WordSearch::CharacterGrid& /*grid*/, const WordPosition& word) {
    OnWordFound(word, false);
}

// Takes the word by value, since the coroutine still uses it after waiting, when the caller's
// reference may be gone. When MarkAsFound returns false, it ends before anything is earned.
Routine GameManager::OnWordFound(WordPosition word, bool hintUsed) {
    if (!IsBoardInPlay() || !board_->MarkAsFound(word)) co_return;

    // All that the word earns is booked now: the player may quit before its letters have landed.
    hintTimer_ = 0;
    UpdateElapsedSeconds();
    // The score depends on the timer's elapsed seconds, so it is worked out before the per-word
    // timer is reset below.
    if (IsScored()) {
        board_->SetScore(board_->Score() + ShowAndGetScoreForWord(word, hintUsed));
        TopBar::Instance()->SetCurrentScore(board_->Score());
    }
    // A secret word of 6 letters at 5 coins each earns 30. The amount is kept for the animation
    // after the wait.
    const int coins = word.type == WordType::Secret ? word.Length() * GameSettings::CoinPerSecretLetter() : 0;
    if (coins > 0) Consumables::Add(Consumable::Coin, coins, SourceType::Reward, "secret_word");
    StoreProgress();
    WordFound.Raise(word);

    if (IsTimedPerWord()) {
        // Drops the old subscriptions, because ResetTimeAndPlayTimer sets the timer up anew.
        ResetTimer();
        ResetTimeAndPlayTimer();
    }
    // Not awaited, so the check for a win does not wait for the next word to appear.
    if (IsOneWordAtATime()) ShowNextWordSoon();
    WinIfBoardIsCompleted();

    if (word.type == WordType::NonListed) OnNonListedWordFound(word);
    // A word without an entry in the list ends here and gets no landing animation; its score and
    // coins are already booked. That is also why the non-listed case is handled before this line.
    if (!WordList().GetWordFromWordPosition(word)) co_return;
    co_await WordList().SetWordPositionFound(word, CharacterGrid(), true);
    if (coins > 0) OnSecretWordPositionFound(coins);
    if (word.type == WordType::Star) OnStarWordPositionFound(word);
}

int GameManager::ShowAndGetScoreForWord(const WordPosition& word, bool hintUsed) {
    if (!IsScored()) return 0;
    if (board_->CombinaisonMode() != BoardCombinaisonMode::TimeLimitedWord) {
        Log::Warning(
            "Board difficulty is genius but combinaison mode is not time limited word, will not compute score.");
        return 0;
    }
    // After 15 of 60 seconds the ratio is 0.25, which leaves 1452 points per letter, so a normal
    // word of 5 letters scores 5 × 1452 + 1000 = 8260. With a hint it scores 1000 whatever the
    // time.
    const int score =
        hintUsed ? GeniusScore::Base : GeniusScore::ForWord(word, currentTimer_->ElapsedSeconds() / board_->Time());
    CharacterGrid().ShowScore(word, score);
    return score;
}

// The board is read after the wait, so the list is set up for whichever board is current by then.
Routine GameManager::ShowNextWordSoon() {
    co_await WaitUnscaledSeconds(1.5F);
    WordList().SetupForOneWordAtTimeMode(*board_);
}

// The coins were already added to the consumables in OnWordFound, before the letters moved.
void GameManager::OnSecretWordPositionFound(int coins) {
    CurrencyRewardAnim::Instance()->OpenThenAnimAddingCurrencyThenClose(coins);
}

void GameManager::OnNonListedWordFound(const WordPosition& word) {
    screen_->OnNonListedWordFound(word, board_->GetFoundWordsAmount(WordType::NonListed), CharacterGrid());
}

void GameManager::OnStarWordPositionFound(const WordPosition& word) {
    Log::Info(fmt::format("OnStarWordPositionFound : {}", ToJson(word)));
    screen_->OnStarWordFound(word);
}

}  // namespace Vellamir::WordSearch
