/*
 * Works out what a won themes board pays and what comes next, by comparing the number of wins,
 * this one included, with the number its difficulty asks for. The count is fixed at construction,
 * before `OnRewardClaimed` saves the win, so the answers stay the same after the claim.
 */
#include "WordSearch/Themes/ThemesModeProgressionToRewardProvider.h"

#include "Engine/Text/Localization.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "WordSearch/Themes/ThemesScreen.h"

namespace Vellamir::WordSearch {

// Adds 1 for the win that is not saved yet: 4 saved completions give index 5. Building this after
// the claim would count the win twice.
ThemesModeProgressionToRewardProvider::ThemesModeProgressionToRewardProvider(std::shared_ptr<BoardManager> board)
    : board_(std::move(board)), currentIndex_(UserDatas::GetThemeBoardCompletionCount(board_->ID()) + 1) {}

std::string ThemesModeProgressionToRewardProvider::GetTitle() const {
    return Engine::Localization::Translate("ThemeLevelCompleted");
}

std::shared_ptr<Reward> ThemesModeProgressionToRewardProvider::GetReward() const {
    if (!IsThemeJustCompleted()) return board_->GetReward();
    return RewardBuilder::Instance().CreateCoinRewardAsset(CompletionCoins(), RewardProgressionType::Major);
}

// If 5 wins complete the theme, index 3 gives the completion as the next big reward, index 5 gives
// it as just completed, and index 6 gives no objective.
RewardedBoards ThemesModeProgressionToRewardProvider::FindRewardedBoards() const {
    const int wins = WinsToCompleteTheme();
    if (currentIndex_ > wins) return {};

    const RewardedBoardConfig completion{
        currentIndex_, 0, wins, RewardProgressionType::Major,
        RewardBuilder::MakeRewardID(RewardType::COIN, std::to_string(CompletionCoins()))};
    if (IsThemeJustCompleted()) return {.justCompleted = completion};
    return {.nextBig = completion};
}

BoardTask ThemesModeProgressionToRewardProvider::GetNextBoardConfigAsync() const {
    return ThemesScreen::GetBoardConfig(board_->ID());
}

void ThemesModeProgressionToRewardProvider::OnRewardClaimed() {
    if (UserDatas::ThemesFTUEState() == GameModesFTUEState::TODO) {
        UserDatas::SetThemesFTUEState(GameModesFTUEState::COMPLETED);
    }
    // A score of 0 keeps the board among those that `CountCompletions(false)` adds up.
    UserDatas::SaveThemeBoardScore(board_->ID(), 0);
}

int ThemesModeProgressionToRewardProvider::WinsToCompleteTheme() const {
    return ThemesConfig::GetDifficultySetting(board_->Difficulty()).nbWinsToCompleteTheme;
}

int ThemesModeProgressionToRewardProvider::CompletionCoins() const {
    const ThemeDefinition& theme = ThemesConfig::GetThemeDefinitionFromBoardId(board_->ID());
    return ThemesConfig::GetCoinAmountForThemeCompletion(theme, board_->Difficulty());
}

}  // namespace Vellamir::WordSearch
