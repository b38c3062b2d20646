#pragma once

#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::WordSearch::GeniusScore {

/// What any word earns, and all that a hinted one does.
inline constexpr int Base = 1000;

/// `timeRatio` is the share of the word's time that was used up.
int ForWord(const WordPosition& word, float timeRatio);

}  // namespace Vellamir::WordSearch::GeniusScore
