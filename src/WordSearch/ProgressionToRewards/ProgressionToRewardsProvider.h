#pragma once

#include <memory>
#include <optional>
#include <string>

#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/RewardedBoardConfig.h"

namespace Vellamir::WordSearch {

class Reward;

/// The objectives around a finished board.
struct RewardedBoards {
    /// The one that this board has reached.
    std::optional<RewardedBoardConfig> justCompleted;
    std::optional<RewardedBoardConfig> nextIntermediate;
    std::optional<RewardedBoardConfig> nextBig;
};

/// What a game mode tells the reward popup about the board just finished. One is made for each popup, before the claim;
/// only `OnRewardClaimed` changes the player's facts.
class ProgressionToRewardsProvider {
public:
    virtual ~ProgressionToRewardsProvider() = default;

    virtual std::string GetTitle() const = 0;
    /// Null when the board grants nothing.
    virtual std::shared_ptr<Reward> GetReward() const = 0;
    /// Whether the player leaves for the mode's screen instead of playing on.
    virtual bool MustGoBackToMenu() const = 0;
    virtual RewardedBoards FindRewardedBoards() const = 0;
    /// The board that Next starts, asked before or after the claim.
    virtual BoardTask GetNextBoardConfigAsync() const = 0;
    /// Advances the mode.
    virtual void OnRewardClaimed() = 0;
};

}  // namespace Vellamir::WordSearch
