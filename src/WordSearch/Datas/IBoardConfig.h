#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "WordSearch/Datas/BoardTypes.h"
#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::WordSearch {

class Reward;

/// A finished board. A cell holds one code point; a position outside the grid throws `OutOfRangeError`.
class IBoardConfig {
public:
    virtual ~IBoardConfig() = default;

    virtual const std::string& ID() const = 0;
    virtual const std::string& ConfigurationName() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Subtitle() const = 0;
    virtual WordSearch::Difficulty Difficulty() const = 0;
    /// Columns and rows.
    virtual Engine::Vector2Int Size() const = 0;
    virtual BoardMode Mode() const = 0;
    virtual BoardCombinaisonMode CombinaisonMode() const = 0;
    /// The time limit in seconds; 0 when the recipe gave none.
    virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
    virtual float BlocksFillRatio() const = 0;
    /// Null when it has none, or when the reward cannot be built, which is logged.
    virtual std::shared_ptr<Reward> GetReward() const = 0;
    virtual WordSearch::RewardProgressionType RewardProgressionType() const = 0;

    char32_t operator[](Engine::Vector2Int position) const { return GetCharAt(position); }
    char32_t GetCharAt(Engine::Vector2Int position) const { return GetCharAt(position.x, position.y); }
    virtual char32_t GetCharAt(int x, int y) const = 0;
    virtual void SetCharAt(Engine::Vector2Int position, char32_t value) = 0;

    /// In board order, by whose indexes a progress knows the words.
    virtual const std::vector<WordPosition>& WordPositions() const = 0;

    int GetWordAmount() const;
    int GetWordAmount(WordType filter) const;
    std::vector<std::string> GetAllWords() const;
    std::vector<std::string> GetAllWords(WordType filter) const;
    const std::vector<WordPosition>& GetAllWordPositions() const { return WordPositions(); }
    std::vector<WordPosition> GetAllWordPositions(WordType filter) const;
    /// These throw `OutOfRangeError`.
    const WordPosition& GetWordPositionAt(int index) const;
    const std::string& GetWordAt(int index) const { return GetWordPositionAt(index).word; }
    /// By [row][column]: true where a word covers the cell.
    std::vector<std::vector<bool>> GetUsedLetterMatrix() const;

protected:
    IBoardConfig() = default;
    IBoardConfig(const IBoardConfig&) = default;
    IBoardConfig& operator=(const IBoardConfig&) = default;

    static std::vector<std::string> WordsOf(const std::vector<WordPosition>& positions);
    static std::vector<WordPosition> OfType(std::vector<WordPosition> positions, WordType type);
};

}  // namespace Vellamir::WordSearch
