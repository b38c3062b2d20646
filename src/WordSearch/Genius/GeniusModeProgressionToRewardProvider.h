#pragma once

#include "WordSearch/ProgressionToRewards/ProgressionToRewardsProvider.h"

namespace Vellamir::WordSearch {

class BoardManager;

/// The end of a genius board: it shows the score, and has no objectives.
class GeniusModeProgressionToRewardProvider final : public ProgressionToRewardsProvider {
public:
    explicit GeniusModeProgressionToRewardProvider(std::shared_ptr<BoardManager> board);

    std::string GetTitle() const override;
    std::shared_ptr<Reward> GetReward() const override;
    bool MustGoBackToMenu() const override { return false; }
    RewardedBoards FindRewardedBoards() const override { return {}; }
    BoardTask GetNextBoardConfigAsync() const override;
    void OnRewardClaimed() override;

private:
    std::shared_ptr<BoardManager> board_;
    int previousBestScore_;
};

}  // namespace Vellamir::WordSearch
