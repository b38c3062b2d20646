/*
 * Derives what is shown at the end of a level from the player's level number: title, reward,
 * surrounding milestones and next board. The level is read afresh on each call, so the title,
 * reward and milestones have to be fetched before `OnRewardClaimed` raises it.
 */
#include "WordSearch/AdventureMode/AdventureModeProgressionToRewardProvider.h"

#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Levels/LevelConfigsManager.h"

namespace Vellamir::WordSearch {
namespace {

// Limits the search when no further milestone exists: from level 12 it looks at 13 to 112.
constexpr int LookAhead = 100;

std::shared_ptr<LevelConfig> Level(int number) {
    return LevelConfigsManager::Instance()->GetLevelConfig(number);
}

bool IsMilestone(const LevelConfig& level, RewardProgressionType type) {
    return level.HasReward() && level.RewardProgressionType() == type;
}

/// The last one up to and including `number`; 0 when there is none.
int LastMilestone(int number, RewardProgressionType type) {
    while (number > 0 && !IsMilestone(*Level(number), type)) --number;
    return number;
}

// The search for the previous milestone starts one level lower, or the current one would find
// itself. With milestones at 10 and 20 and the player at 20, it gives 10.
std::optional<RewardedBoardConfig> ReachedObjective(int current) {
    const auto level = Level(current);
    const RewardProgressionType type = level->RewardProgressionType();
    if (type == RewardProgressionType::Normal || !level->HasReward()) return std::nullopt;
    return RewardedBoardConfig{current, LastMilestone(current - 1, type), current, type, level->RewardID()};
}

// Here the current level may itself be the previous milestone: at 10, the stretch runs from 10 to
// 20.
std::optional<RewardedBoardConfig> NextObjective(int current, RewardProgressionType type) {
    for (int ahead = 1; ahead <= LookAhead; ++ahead) {
        if (const auto level = Level(current + ahead); IsMilestone(*level, type)) {
            return RewardedBoardConfig{current, LastMilestone(current, type), level->ID(), type, level->RewardID()};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string AdventureModeProgressionToRewardProvider::GetTitle() const {
    return Engine::Format(Engine::Localization::Translate("LevelCompleted"), UserDatas::Level());
}

std::shared_ptr<Reward> AdventureModeProgressionToRewardProvider::GetReward() const {
    return Level(UserDatas::Level())->GetReward();
}

RewardedBoards AdventureModeProgressionToRewardProvider::FindRewardedBoards() const {
    const int current = UserDatas::Level();
    return {.justCompleted = ReachedObjective(current),
            .nextIntermediate = NextObjective(current, RewardProgressionType::Intermediate),
            .nextBig = NextObjective(current, RewardProgressionType::Major)};
}

// The claim must not change the answer: at level 7 it is 7 + 1 before, and 8 + 0 after.
BoardTask AdventureModeProgressionToRewardProvider::GetNextBoardConfigAsync() const {
    return Level(UserDatas::Level() + (levelUpDone_ ? 0 : 1))->GetBoardConfigAsync();
}

// The flag and the level change together, since either alone would shift the next board by one.
void AdventureModeProgressionToRewardProvider::OnRewardClaimed() {
    levelUpDone_ = true;
    UserDatas::SetLevel(UserDatas::Level() + 1);
}

}  // namespace Vellamir::WordSearch
