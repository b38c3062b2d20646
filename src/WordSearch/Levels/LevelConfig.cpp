/*
 * Builds a level's reward anew on each request, but its board only once.
 */
#include "WordSearch/Levels/LevelConfig.h"

#include "Common/Services/ApplicationPlayToken.h"
#include "Engine/Core/Error.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"

namespace Vellamir::WordSearch {

std::shared_ptr<Reward> LevelConfig::GetReward() const {
    try {
        return RewardBuilder::Instance().CreateRewardFromID(RewardID(), RewardProgressionType());
    } catch (const Engine::Error&) {
        return nullptr;
    }
}

BoardTask LevelConfig::GetBoardConfigAsync() {
    // The stored task lets `LevelConfigsManager` start a board early and the game pick up that
    // same board later.
    if (!generationTask_) {
        generationTask_ = BoardGenerator::GenerateBoardAsync(recipe_, Common::ApplicationPlayToken::Token());
    }
    return *generationTask_;
}

}  // namespace Vellamir::WordSearch
