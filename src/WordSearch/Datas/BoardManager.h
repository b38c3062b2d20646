#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WordSearch/Datas/IBoardConfig.h"
#include "WordSearch/Datas/IBoardState.h"

namespace Vellamir::WordSearch {

/// A board being played: the finished board with its progress, to which every change goes.
class BoardManager final : public IBoardConfig {
public:
    /// Starts afresh when `state` is null or the progress of another board.
    BoardManager(std::shared_ptr<IBoardConfig> config, std::shared_ptr<IBoardState> state);

    const std::shared_ptr<IBoardConfig>& Config() const { return config_; }
    const std::shared_ptr<IBoardState>& State() const { return state_; }

    const std::string& ID() const override { return config_->ID(); }
    const std::string& ConfigurationName() const override { return config_->ConfigurationName(); }
    const std::string& Title() const override { return config_->Title(); }
    const std::string& Subtitle() const override { return config_->Subtitle(); }
    WordSearch::Difficulty Difficulty() const override { return config_->Difficulty(); }
    Engine::Vector2Int Size() const override { return config_->Size(); }
    BoardMode Mode() const override { return config_->Mode(); }
    BoardCombinaisonMode CombinaisonMode() const override { return config_->CombinaisonMode(); }
    float Time() const override { return config_->Time(); }
    void SetTime(float seconds) override { config_->SetTime(seconds); }
    float BlocksFillRatio() const override { return config_->BlocksFillRatio(); }
    std::shared_ptr<Reward> GetReward() const override { return config_->GetReward(); }
    WordSearch::RewardProgressionType RewardProgressionType() const override {
        return config_->RewardProgressionType();
    }
    using IBoardConfig::GetCharAt;
    char32_t GetCharAt(int x, int y) const override { return config_->GetCharAt(x, y); }
    void SetCharAt(Engine::Vector2Int position, char32_t value) override { config_->SetCharAt(position, value); }
    const std::vector<WordPosition>& WordPositions() const override { return config_->WordPositions(); }

    float CurrentRotation() const { return state_->CurrentRotation(); }
    int Score() const { return state_->Score(); }
    void SetScore(int score) { state_->SetScore(score); }
    float ElapsedSeconds() const { return state_->ElapsedSeconds(); }
    void SetElapsedSeconds(float seconds) { state_->SetElapsedSeconds(seconds); }
    float TimedLevelElapsedTime() const { return state_->TimedLevelElapsedTime(); }
    void SetTimedLevelElapsedTime(float seconds) { state_->SetTimedLevelElapsedTime(seconds); }

    /// The first of the equal words.
    std::optional<int> TryGetWordPositionIndex(const WordPosition& position) const;

    /// Of several equal words, the last one counts.
    bool WordIsFound(std::string_view word) const;
    bool WordIsFound(const WordPosition& position) const;
    /// False when it was found already, or is not on the board.
    bool MarkAsFound(const WordPosition& position);
    /// True once all but the non-listed words are found.
    bool IsCompleted() const;
    /// The word to find when they come one at a time. Throws once all are found.
    const WordPosition& CurrentWordPosition() const { return GetWordPositionAt(GetFoundWordsAmount()); }

    /// In the order of finding.
    std::vector<WordPosition> GetFoundWordPositions() const;
    std::vector<std::string> GetFoundWords() const;
    std::vector<std::string> GetFoundWords(WordType type) const;
    int GetFoundWordsAmount() const { return state_->FoundWordIndexes().Count(); }
    int GetFoundWordsAmount(WordType type) const;

    /// In board order.
    std::vector<WordPosition> GetNonFoundWordPositions() const;
    std::vector<WordPosition> GetNonFoundWordPositions(WordType type, bool getHintedWords) const;
    std::vector<std::string> GetNonFoundWords() const;
    std::vector<std::string> GetNonFoundWords(WordType type) const;
    int GetNonFoundWordsAmount(WordType type) const;

    /// In the order of the hints, found or not.
    std::vector<WordPosition> GetHintedWordPosition() const;
    bool HasRemainingWordsToHint() const;
    void UseHint(const WordPosition& wordToShow);
    /// Turns the grid by half a turn.
    void UseRotation();
    void UseFan();
    const Common::InsertionOrderedSet<std::string>& HiddenLetterPositionsFromFan() const {
        return state_->HiddenLetterPositionsFromFan();
    }
    /// False when the cell was hidden already.
    bool AddHiddenLetterPositionFromFan(std::string key);

private:
    bool IsWordIndex(int index) const { return index >= 0 && index < GetWordAmount(); }
    bool IsFound(int index) const { return state_->FoundWordIndexes().Contains(index); }
    bool IsHinted(int index) const { return state_->FoundWordIndexesFromHint().Contains(index); }
    std::vector<WordPosition> NonFoundWordPositions(bool withHinted) const;
    std::vector<WordPosition> WordPositionsAt(const Common::InsertionOrderedSet<int>& indexes) const;

    std::shared_ptr<IBoardConfig> config_;
    std::shared_ptr<IBoardState> state_;
};

}  // namespace Vellamir::WordSearch
