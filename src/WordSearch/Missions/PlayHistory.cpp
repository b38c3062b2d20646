/*
 * Answers two questions about a solved board from saved values, and updates those values in the
 * same step. Since asking changes the save, each answer is kept for its board, so that several
 * missions asking in turn do not book the board twice.
 */
#include "WordSearch/Missions/PlayHistory.h"

#include <algorithm>
#include <utility>

#include "Common/Missions/MissionsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Engine/Core/PerRun.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Missions/MissionType.h"

namespace Vellamir::WordSearch::PlayHistory {
namespace {

using Common::SaveManager;
using Engine::DateTime;

template <class Answer>
class OncePerBoard {
public:
    // A weak pointer does not keep an old board alive. Once that board is gone it locks to null,
    // so a new board at the same address still counts as new.
    Answer Get(const std::shared_ptr<BoardManager>& board, Answer (*book)(const BoardManager&)) {
        if (std::exchange(board_, board).lock() != board) answer_ = book(*board);
        return answer_;
    }

private:
    std::weak_ptr<BoardManager> board_;
    Answer answer_{};
};

struct State {
    OncePerBoard<bool> followsYesterday;
    OncePerBoard<int> minutesPlayed;
};

bool BookDay(const BoardManager& /*board*/) {
    // The old date must be read before the new one replaces it. With nothing saved the answer is
    // false.
    const DateTime now = DateTime::Now();
    const auto last = SaveManager::TryGetObject<DateTime>(LastGameKey);
    SaveManager::SetObject(LastGameKey, now);
    return last && last->Date() == now.Date().AddDays(-1);
}

int BookPlayTime(const BoardManager& board) {
    const float seconds = SaveManager::GetFloat(CumulativeTimeKey) + board.ElapsedSeconds();
    const int minutes = static_cast<int>(seconds / 60);
    const bool isStillNeeded =
        std::ranges::any_of(Common::MissionsManager::Instance()->VisibleMissionControllers(), [&](const auto& mission) {
            // The goal is compared too, as missions may not have taken in the new minutes yet.
            // With 100 s saved and a board of 50 s, 150 s make 2 minutes: a goal of 3 keeps the
            // 150 s, while a goal of 2 lets the count restart at 0.
            const Common::MissionConfig& config = mission->Config();
            return config.type == MissionType::PlayForXMinutes && mission->IsOnGoing() &&
                   std::cmp_less(minutes, config.valueToReach);
        });
    SaveManager::SetFloat(CumulativeTimeKey, isStillNeeded ? seconds : 0);
    return minutes;
}

}  // namespace

bool FollowsYesterday(const std::shared_ptr<BoardManager>& board) {
    return Engine::PerRun<State>().followsYesterday.Get(board, BookDay);
}

int MinutesPlayed(const std::shared_ptr<BoardManager>& board) {
    return Engine::PerRun<State>().minutesPlayed.Get(board, BookPlayTime);
}

}  // namespace Vellamir::WordSearch::PlayHistory
