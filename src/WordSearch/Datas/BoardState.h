/*
 * Holds the progress of a player on one board: found and hinted words, hidden cells, counters,
 * score, rotation and times. It knows nothing of the board itself beyond the ID, so checking
 * indexes against the words is left to `BoardManager`. The object can be written to JSON and
 * rebuilt from it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "WordSearch/Datas/IBoardState.h"

namespace Vellamir::WordSearch {

class BoardState final : public IBoardState {
public:
    BoardState() = default;
    explicit BoardState(std::string id) : id_(std::move(id)) {}

    /// Missing keys keep their empty values, and the text `null` gives null. Throws when it is malformed.
    static std::shared_ptr<BoardState> FromJson(std::string_view text);
    std::string ToJson() const override;

    const std::string& ID() const override { return id_; }
    void SetID(std::string id) override { id_ = std::move(id); }

    // These three hand out the live sets, so adding to one changes the state at once, with no
    // setter in between. `BoardManager` can call them from its const methods because a const
    // `shared_ptr` still gives access to a non-const object.
    Common::InsertionOrderedSet<int>& FoundWordIndexes() override { return foundWordIndexes_; }
    Common::InsertionOrderedSet<int>& FoundWordIndexesFromHint() override { return foundWordIndexesFromHint_; }
    Common::InsertionOrderedSet<std::string>& HiddenLetterPositionsFromFan() override {
        return hiddenLetterPositionsFromFan_;
    }

    int Score() const override { return score_; }
    void SetScore(int score) override { score_ = score; }
    int NUsedHint() const override { return nUsedHint_; }
    void SetNUsedHint(int count) override;
    int NUsedFan() const override { return nUsedFan_; }
    void SetNUsedFan(int count) override;
    int NRotationUsed() const override { return nRotationUsed_; }
    void SetNRotationUsed(int count) override;
    float CurrentRotation() const override { return currentRotation_; }
    void SetCurrentRotation(float degrees) override { currentRotation_ = degrees; }
    float ElapsedSeconds() const override { return elapsedSeconds_; }
    void SetElapsedSeconds(float seconds) override { elapsedSeconds_ = seconds; }
    float TimedLevelElapsedTime() const override { return timeLevelElapsedTime_; }
    void SetTimedLevelElapsedTime(float seconds) override { timeLevelElapsedTime_ = seconds; }
    bool IsCompletionPaid() const override { return isCompletionPaid_; }
    // Goes one way: no method here sets the flag back to false.
    void MarkCompletionPaid() override { isCompletionPaid_ = true; }

private:
    // Must equal the ID of the board, or `BoardManager` drops this state and starts a new one.
    std::string id_;
    Common::InsertionOrderedSet<int> foundWordIndexes_;
    // Independent of the found set: a hinted word stays here after it is found.
    Common::InsertionOrderedSet<int> foundWordIndexesFromHint_;
    Common::InsertionOrderedSet<std::string> hiddenLetterPositionsFromFan_;
    int nUsedHint_ = 0;
    int nUsedFan_ = 0;
    int nRotationUsed_ = 0;
    int score_ = 0;
    // In degrees. `BoardManager::UseRotation` adds half turns and keeps the result under 360.
    float currentRotation_ = 0;
    float elapsedSeconds_ = 0;
    float timeLevelElapsedTime_ = 0;
    bool isCompletionPaid_ = false;
};

}  // namespace Vellamir::WordSearch
