/*
 * Answers from the last clock reading, so between two readings the search merely counts words.
 */
#include "WordSearch/BoardCreatorSystem/SearchTimer.h"

namespace Vellamir::WordSearch {

bool SearchTimer::BeginAttempt() {
    const bool hasTime = Read();
    attemptStart_ = lastReading_;
    return hasTime;
}

bool SearchTimer::Read() {
    const bool isSpent = clock_.IsSpent(budget_ > Engine::Seconds::zero() ? budget_ : Engine::Seconds::max());
    lastReading_ = clock_.Elapsed();
    // After 0 the next word reads the clock again.
    wordsUntilReading_ = isSpent ? 0 : WordsPerReading;
    return !isSpent;
}

}  // namespace Vellamir::WordSearch
