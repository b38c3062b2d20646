// The hint, the fan and the rotation, and how they are paid for.

#include <vector>

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Random.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Time/Time.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Game/Boosters/ConsumableBoosterButton.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;

/// A booster that is used as it is obtained still passes through the inventory, for the record.
void ObtainAndUse(Consumable booster, SourceType source, const std::string& boardId) {
    // The addition comes first, because the stock may be empty. The two cancel out, so the
    // quantity owned ends where it began.
    Consumables::Add(booster, 1, source, boardId);
    Consumables::Remove(booster, 1, SinkType::BoosterUsage, boardId);
}

// Runs when the advert is over, and the booster's effect does not wait for it. An advert that was
// not watched records nothing.
void OnRewardedAdWatched(Consumable booster, const std::string& boardId, bool watched) {
    if (watched) ObtainAndUse(booster, SourceType::Ads, boardId);
}

}  // namespace

void GameManager::OnFrame() {
    if (!IsBoardInPlay()) return;
    // Time adds up only while a board is in play. Reaching the limit starts the count again, so
    // the shake repeats for as long as the player makes no progress.
    hintTimer_ += Time::Delta();
    if (hintTimer_ < GameSettings::TimeBeforeShakeHint()) return;
    hintTimer_ = 0;
    screen_->ShakeHint();
}

/// It cannot fail: with nothing left to pay with, the player is offered an advert and gets the booster either way.
void GameManager::PayFor(BoosterType booster) {
    // In the adventure a booster is free until its tutorial is completed. The other modes charge
    // from the first use.
    if (levelMode_ == WordSearch::LevelMode::Adventure && !UserDatas::IsBoosterTutoCompleted(booster)) return;

    const bool isHint = booster == BoosterType::HINT;
    const Consumable stock = isHint ? Consumable::Hint : Consumable::Fan;
    const int cost = BoosterCost(booster);
    // Stock goes first, then coins, then an advert. With no hint left and a cost of 50, a balance
    // of 50 buys one and 49 leads to the advert.
    if (Consumables::Has(stock, 1)) {
        Consumables::Remove(stock, 1, SinkType::BoosterUsage, board_->ID());
    } else if (UserDatas::Coin() >= cost) {
        ObtainAndUse(stock, SourceType::SoftCurrencyPurchase, board_->ID());
        Consumables::Remove(Consumable::Coin, cost, SinkType::BoosterPurchase, isHint ? "hint" : "fan");
        TopBar::Instance()->UpdateCoinsAmountText();
    } else {
        // The callback holds copies of the booster and the board's id, not the manager, so it can
        // still record the right board after that board has been left.
        Service<Publisher>().ShowRewardedAd(std::bind_front(OnRewardedAdWatched, stock, board_->ID()));
    }
}

std::optional<WordPosition> GameManager::TryGetRandomWordPositionForHint(bool includeHintedWords) const {
    if (!board_) return std::nullopt;

    std::vector<WordPosition> candidates;
    for (const WordType type : {WordType::Normal, WordType::Mystery, WordType::Star}) {
        const auto words = board_->GetNonFoundWordPositions(type, includeHintedWords);
        candidates.insert(candidates.end(), words.begin(), words.end());
    }
    // Secret words are offered only when no normal, mystery or star word is left.
    if (candidates.empty()) candidates = board_->GetNonFoundWordPositions(WordType::Secret, includeHintedWords);
    if (candidates.empty()) return std::nullopt;
    if (!IsOneWordAtATime()) return candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];

    // Here the candidates only showed that something is left to hint. The hint must go to the word
    // being asked for, and there is none if that word was already hinted and hinted words are
    // excluded.
    const auto word = WordAskedFor();
    const bool isHinted = word && std::ranges::count(board_->GetHintedWordPosition(), *word) > 0;
    return isHinted && !includeHintedWords ? std::nullopt : word;
}

Task<> GameManager::HintHighlightWord() {
    // The word is picked before paying, so a request that finds none costs nothing.
    const auto word = IsBoardInPlay() ? TryGetRandomWordPositionForHint(false) : std::nullopt;
    if (!word) co_return;
    PayFor(BoosterType::HINT);
    co_await HintWordPosition(*word);
}

Task<> GameManager::HintWordPosition(WordPosition word) {
    board_->UseHint(word);
    // Stored before the animations, so that leaving the board during them does not lose the hint.
    StoreProgress();
    HintUsed.Raise();
    SoundsList::Instance().HintUsed->Play();

    // The screen may be replaced during the wait, so the grid is held by a handle and tested again
    // afterwards.
    const Handle grid = CharacterGrid();
    co_await WordList().SetWordPositionHint(word);
    if (grid) co_await grid->ShowFirstLetterHint(word, true);
    hintTimer_ = 0;
}

Task<> GameManager::Fan() {
    if (!IsBoardInPlay()) co_return;
    WordSearch::CharacterGrid& grid = CharacterGrid();
    // All the refusals come before PayFor, which would charge for a fan that does nothing.
    if (grid.IsUsingFan() || grid.IsRotatingGrid() || !grid.HasLettersLeftForFan()) co_return;

    PayFor(BoosterType::FAN);
    board_->UseFan();
    FanUsed.Raise();
    // Started but not yet awaited, so that the progress is stored at once instead of after the
    // effect has played.
    const Task<bool> gust = grid.RemoveUselessLetters();
    StoreProgress();
    co_await gust;
}

Task<> GameManager::Rotate() {
    if (IsBoardInPlay()) co_await CharacterGrid().RotateLevel();
}

void GameManager::HintCheat() {
    // Words already hinted are allowed, since this one is to be found outright.
    const auto word = IsBoardInPlay() ? TryGetRandomWordPositionForHint(true) : std::nullopt;
    if (!word) return;
    board_->UseHint(*word);
    CharacterGrid().ShowWordHint(*word);
    OnWordFound(*word, true);
    SoundsList::Instance().HintUsed->Play();
}

}  // namespace Vellamir::WordSearch
