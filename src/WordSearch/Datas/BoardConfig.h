#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Common/System/IIdentifiable.h"
#include "Engine/Json/JsonFwd.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/Datas/IBoardConfig.h"

namespace Vellamir::WordSearch {

/// The letters, words and rules of a finished board. Make one with a `Builder`, or read it from JSON.
class BoardConfig : public IBoardConfig, public Common::IIdentifiable {
public:
    class Builder;

    static constexpr char32_t BLANK_CHAR = 0;

    /// The step from a letter to the next; y grows downward. Both throw for anything but the eight real directions.
    static Engine::Vector2Int WordDirectionToIncrement(WordDirection direction);
    static WordDirection IncrementToWordDirection(Engine::Vector2Int increment);

    std::shared_ptr<BoardConfig> Clone() const { return std::make_shared<BoardConfig>(*this); }

    const std::string& ID() const override { return id_; }
    const std::string& ConfigurationName() const override { return configurationName_; }
    const std::string& Title() const override { return title_; }
    const std::string& Subtitle() const override { return subtitle_; }
    WordSearch::Difficulty Difficulty() const override { return difficulty_; }
    Engine::Vector2Int Size() const override { return size_; }
    BoardMode Mode() const override { return mode_; }
    void SetMode(BoardMode mode) { mode_ = mode; }
    BoardCombinaisonMode CombinaisonMode() const override { return combinaisonMode_; }
    void SetCombinaisonMode(BoardCombinaisonMode mode) { combinaisonMode_ = mode; }
    float Time() const override { return time_; }
    void SetTime(float seconds) override { time_ = seconds; }
    float BlocksFillRatio() const override { return blocksFillRatio_; }
    void SetBlocksFillRatio(float ratio) { blocksFillRatio_ = ratio; }
    const std::string& RewardID() const { return rewardID_; }
    std::shared_ptr<Reward> GetReward() const override;
    WordSearch::RewardProgressionType RewardProgressionType() const override { return rewardProgressionType_; }

    using IBoardConfig::GetCharAt;
    char32_t GetCharAt(int x, int y) const override { return charGrid_[IndexOf(x, y)]; }
    void SetCharAt(Engine::Vector2Int position, char32_t value) override;
    const std::vector<WordPosition>& WordPositions() const override { return wordPositions_; }

    friend void to_json(Engine::Json& json, const BoardConfig& board);
    /// Throws, and leaves `board` as it was, unless the grid is a rectangle with words that all lie inside it.
    friend void from_json(const Engine::Json& json, BoardConfig& board);

private:
    std::size_t IndexOf(int x, int y) const;

    std::string id_;
    std::string configurationName_;
    std::string title_;
    std::string subtitle_;
    WordSearch::Difficulty difficulty_{};
    std::string rewardID_;
    WordSearch::RewardProgressionType rewardProgressionType_{};
    BoardMode mode_{};
    BoardCombinaisonMode combinaisonMode_{};
    float time_ = 0;
    float blocksFillRatio_ = 0;
    Engine::Vector2Int size_{};
    std::u32string charGrid_;  // row after row
    std::vector<WordPosition> wordPositions_;
};

class BoardConfig::Builder {
public:
    /// A blank grid of that many columns and rows.
    explicit Builder(Engine::Vector2Int size);

    Engine::Vector2Int Size() const { return board_.size_; }
    std::vector<WordPosition>& WordPositions() { return board_.wordPositions_; }
    int NWord() const { return board_.GetWordAmount(); }
    char32_t GetCharAt(int x, int y) const { return board_.GetCharAt(x, y); }

    Builder& SetCharAt(int x, int y, char32_t character);
    Builder& SetID(std::string id);
    Builder& SetConfigurationName(std::string name);
    Builder& SetTitle(std::string title);
    Builder& SetSubtitle(std::string subtitle);
    Builder& SetDifficulty(WordSearch::Difficulty difficulty);
    Builder& SetReward(std::string rewardID);
    Builder& SetRewardProgressionType(WordSearch::RewardProgressionType type);
    /// Lists the words; it does not write their letters.
    Builder& AddWordPositions(std::span<const WordPosition> positions);
    /// Removes the words and blanks the grid.
    Builder& Clear();

    /// A copy, which later calls do not change.
    std::shared_ptr<BoardConfig> Build() const { return board_.Clone(); }

private:
    BoardConfig board_;
};

/// A board that may still be being generated.
using BoardTask = Engine::Task<std::shared_ptr<BoardConfig>>;

}  // namespace Vellamir::WordSearch
