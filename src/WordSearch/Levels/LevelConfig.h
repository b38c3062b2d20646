#pragma once

#include <memory>
#include <optional>
#include <string>

#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/JSONBoardConfig.h"

namespace Vellamir::WordSearch {

/// One level of the adventure.
class LevelConfig {
public:
    LevelConfig(int id, JSONBoardConfig recipe) : id_(id), recipe_(std::move(recipe)) {}

    /// The level's number, from 1.
    int ID() const { return id_; }
    const JSONBoardConfig& Recipe() const { return recipe_; }
    WordSearch::Difficulty Difficulty() const { return recipe_.difficulty; }
    /// Empty when the level grants nothing.
    const std::string& RewardID() const { return recipe_.rewardID; }
    WordSearch::RewardProgressionType RewardProgressionType() const { return recipe_.rewardProgressionType; }
    bool HasReward() const { return !RewardID().empty(); }
    /// Null when it cannot be built.
    std::shared_ptr<Reward> GetReward() const;

    /// The first call starts the generation; all calls share its board, or its failure.
    BoardTask GetBoardConfigAsync();

private:
    int id_;
    JSONBoardConfig recipe_;
    std::optional<BoardTask> generationTask_;
};

}  // namespace Vellamir::WordSearch
