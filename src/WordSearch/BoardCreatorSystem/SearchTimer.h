#pragma once

#include <chrono>

#include "Engine/Tasks/Worker.h"

namespace Vellamir::WordSearch {

/// The two stopwatches of a generation: the whole budget and the present attempt.
class SearchTimer {
public:
    /// How long an attempt may backtrack before it settles for the words it has.
    static constexpr Engine::Seconds BacktrackingTime = std::chrono::milliseconds(100);
    /// A word takes about a microsecond, so reading the clock for each one would show. Under a virtual clock, where
    /// only readings take time, this also sets how much searching a budget buys.
    static constexpr int WordsPerReading = 8;

    /// A budget of 0 or less is never spent.
    SearchTimer(Engine::WorkClock& clock, Engine::Seconds budget) : clock_(clock), budget_(budget) {}

    /// False when the budget is spent or the application is quitting.
    bool BeginAttempt();
    /// The same question, asked before each word.
    bool MayPlaceWord() { return --wordsUntilReading_ > 0 || Read(); }
    bool MayBacktrack() const { return lastReading_ - attemptStart_ < BacktrackingTime; }

private:
    bool Read();

    Engine::WorkClock& clock_;
    Engine::Seconds budget_;
    Engine::Seconds lastReading_{};
    Engine::Seconds attemptStart_{};
    int wordsUntilReading_ = 0;
};

}  // namespace Vellamir::WordSearch
