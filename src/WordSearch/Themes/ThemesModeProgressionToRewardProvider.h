#pragma once

#include "WordSearch/ProgressionToRewards/ProgressionToRewardsProvider.h"

namespace Vellamir::WordSearch {

class BoardManager;

/// The end of a theme's board. The one objective is to win it often enough to complete the theme, which pays coins.
class ThemesModeProgressionToRewardProvider final : public ProgressionToRewardsProvider {
public:
    explicit ThemesModeProgressionToRewardProvider(std::shared_ptr<BoardManager> board);

    std::string GetTitle() const override;
    std::shared_ptr<Reward> GetReward() const override;
    bool MustGoBackToMenu() const override { return IsThemeJustCompleted(); }
    RewardedBoards FindRewardedBoards() const override;
    BoardTask GetNextBoardConfigAsync() const override;
    void OnRewardClaimed() override;

private:
    int WinsToCompleteTheme() const;
    bool IsThemeJustCompleted() const { return currentIndex_ == WinsToCompleteTheme(); }
    int CompletionCoins() const;

    std::shared_ptr<BoardManager> board_;
    /// The wins on this board id, this one included.
    int currentIndex_;
};

}  // namespace Vellamir::WordSearch
