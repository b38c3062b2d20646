/*
 * Supplies the end of a genius board with its title, its reward and a next board of the same
 * theme. The best score is read on construction and the new one is saved in `OnRewardClaimed`, so
 * the title can compare the two at any time, even after the claim.
 */
#include "WordSearch/Genius/GeniusModeProgressionToRewardProvider.h"

#include "Common/System/IntExtension.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Genius/GeniusScreen.h"

namespace Vellamir::WordSearch {

using Engine::Localization::Translate;

// `board` must not be null. It has been moved from when the best score is read, hence `board_`,
// which is declared first and so initialised first.
GeniusModeProgressionToRewardProvider::GeniusModeProgressionToRewardProvider(std::shared_ptr<BoardManager> board)
    : board_(std::move(board)), previousBestScore_(UserDatas::GetThemeBoardBestScore(board_->ID())) {}

std::string GeniusModeProgressionToRewardProvider::GetTitle() const {
    const int score = board_->Score();
    const std::string points = Common::IntExtension::WithSpaceSeparator(score);
    // Equalling the record is no new best: 500 after 500 shows the score alone.
    if (score <= previousBestScore_) return Engine::Format(Translate("ScoreFormatExclaimed"), points);
    return Engine::Format(Translate("ScoreFormat"), points) + "\n" + Translate("NewBestScore");
}

std::shared_ptr<Reward> GeniusModeProgressionToRewardProvider::GetReward() const {
    return board_->GetReward();
}

BoardTask GeniusModeProgressionToRewardProvider::GetNextBoardConfigAsync() const {
    return GeniusScreen::GetBoardConfig(board_->ID());
}

void GeniusModeProgressionToRewardProvider::OnRewardClaimed() {
    // Ends the first visit, after which `GeniusConfig` makes its recipes by the regular rules.
    if (UserDatas::GeniusFTUEState() == GameModesFTUEState::TODO) {
        UserDatas::SetGeniusFTUEState(GameModesFTUEState::COMPLETED);
    }
    UserDatas::SaveThemeBoardScore(board_->ID(), board_->Score());
}

}  // namespace Vellamir::WordSearch
