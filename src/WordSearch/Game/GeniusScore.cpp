#include "WordSearch/Game/GeniusScore.h"

#include <cmath>

namespace Vellamir::WordSearch::GeniusScore {

int ForWord(const WordPosition& word, float timeRatio) {
    constexpr float MostPerLetter = 1500;
    if (!(std::abs(timeRatio) < 1)) return Base;

    // A quarter circle: the first seconds cost almost nothing.
    const float lost = 1 - std::sqrt(1 - timeRatio * timeRatio);
    const int perLetter = static_cast<int>(MostPerLetter * (1 - lost));
    return word.Length() * perLetter * (word.type == WordType::Normal ? 1 : 2) + Base;
}

}  // namespace Vellamir::WordSearch::GeniusScore
