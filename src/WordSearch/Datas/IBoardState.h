#pragma once

#include <string>

#include "Common/System/InsertionOrderedSet.h"

namespace Vellamir::WordSearch {

/// The player's progress on one board. Words are known by their index in board order.
class IBoardState {
public:
    virtual ~IBoardState() = default;

    /// The board's id.
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;

    virtual Common::InsertionOrderedSet<int>& FoundWordIndexes() = 0;
    /// The words that a hint revealed, found or not.
    virtual Common::InsertionOrderedSet<int>& FoundWordIndexesFromHint() = 0;
    /// The keys of the cells that a fan blew away.
    virtual Common::InsertionOrderedSet<std::string>& HiddenLetterPositionsFromFan() = 0;

    virtual int Score() const = 0;
    virtual void SetScore(int score) = 0;

    /// The setters of the three counters throw `OutOfRangeError` below 0.
    virtual int NUsedHint() const = 0;
    virtual void SetNUsedHint(int count) = 0;
    virtual int NUsedFan() const = 0;
    virtual void SetNUsedFan(int count) = 0;
    virtual int NRotationUsed() const = 0;
    virtual void SetNRotationUsed(int count) = 0;

    /// Of the grid, in degrees.
    virtual float CurrentRotation() const = 0;
    virtual void SetCurrentRotation(float degrees) = 0;
    virtual float ElapsedSeconds() const = 0;
    virtual void SetElapsedSeconds(float seconds) = 0;
    /// How much of the time limit is used up.
    virtual float TimedLevelElapsedTime() const = 0;
    virtual void SetTimedLevelElapsedTime(float seconds) = 0;

    /// Whether completing the board has been counted and its stars paid, which a replay must not do again.
    virtual bool IsCompletionPaid() const = 0;
    virtual void MarkCompletionPaid() = 0;

    virtual std::string ToJson() const = 0;

protected:
    IBoardState() = default;
    IBoardState(const IBoardState&) = default;
    IBoardState& operator=(const IBoardState&) = default;
};

}  // namespace Vellamir::WordSearch
