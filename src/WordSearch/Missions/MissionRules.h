#pragma once

#include <string_view>

#include "WordSearch/Datas/BoardTypes.h"
#include "WordSearch/Datas/WordPosition.h"

/// What an event of play adds to a mission of each `MissionType`; 0 when it does not concern it.
namespace Vellamir::WordSearch::MissionRules {

struct SolvedBoard {
    LevelMode mode = LevelMode::Adventure;
    Difficulty difficulty = Difficulty::Easy;
    int score = 0;
};

int ProgressForWord(std::string_view type, const WordPosition& word);
/// Days in a row and minutes played also depend on earlier boards: see `PlayHistory`.
int ProgressForBoard(std::string_view type, const SolvedBoard& board);

}  // namespace Vellamir::WordSearch::MissionRules
