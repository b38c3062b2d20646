/*
 * Saves the progress of a board as JSON text and restores it, and guards the usage counters
 * against negative values. `FromJson` and `ToJson` must agree on the key names, so a field added
 * to one needs its counterpart in the other. Sets travel as plain arrays, whose order carries the
 * order in which items were added.
 */
#include "WordSearch/Datas/BoardState.h"

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"

namespace Vellamir::WordSearch {
namespace {

// Returns the count so that a setter can check and assign in one expression. The throw comes
// before the assignment, so a rejected value leaves the old one in place; zero is accepted.
int RequireCount(std::string_view name, int count) {
    if (count < 0) throw Engine::OutOfRangeError(fmt::format("{}: Cannot be less than 0", name));
    return count;
}

template <class T>
void ReadSet(const Engine::Json& json, std::string_view key, Common::InsertionOrderedSet<T>& set) {
    // Reads into a vector first, as the set is built from a list. With the key missing, the vector
    // stays empty and so does the set.
    std::vector<T> items;
    Engine::ReadField(json, key, items);
    set = Common::InsertionOrderedSet<T>(items);
}

}  // namespace

std::shared_ptr<BoardState> BoardState::FromJson(std::string_view text) {
    const Engine::Json json = Engine::ParseJson(text);
    // The null result fits the `BoardManager` constructor, which answers a null state with a new
    // one.
    if (json.is_null()) return nullptr;

    auto state = std::make_shared<BoardState>();
    Engine::ReadField(json, "_id", state->id_);
    ReadSet(json, "_foundWordIndexes", state->foundWordIndexes_);
    ReadSet(json, "_foundWordIndexesFromHint", state->foundWordIndexesFromHint_);
    ReadSet(json, "_hiddenLetterPositionsFromFan", state->hiddenLetterPositionsFromFan_);
    Engine::ReadField(json, "_nUsedHint", state->nUsedHint_);
    Engine::ReadField(json, "_nUsedFan", state->nUsedFan_);
    Engine::ReadField(json, "_nRotationUsed", state->nRotationUsed_);
    Engine::ReadField(json, "_score", state->score_);
    Engine::ReadField(json, "_currentRotation", state->currentRotation_);
    Engine::ReadField(json, "_elapsedSeconds", state->elapsedSeconds_);
    Engine::ReadField(json, "_timeLevelElapsedTime", state->timeLevelElapsedTime_);
    Engine::ReadField(json, "_isCompletionPaid", state->isCompletionPaid_);
    return state;
}

std::string BoardState::ToJson() const {
    // An empty ID is written as JSON null, not as an empty string.
    Engine::Json json{{"_id", id_.empty() ? Engine::Json() : Engine::Json(id_)},
                      {"_foundWordIndexes", foundWordIndexes_.Items()},
                      {"_foundWordIndexesFromHint", foundWordIndexesFromHint_.Items()},
                      {"_hiddenLetterPositionsFromFan", hiddenLetterPositionsFromFan_.Items()},
                      {"_nUsedHint", nUsedHint_},
                      {"_nUsedFan", nUsedFan_},
                      {"_nRotationUsed", nRotationUsed_},
                      {"_score", score_},
                      {"_currentRotation", currentRotation_},
                      {"_elapsedSeconds", elapsedSeconds_},
                      {"_timeLevelElapsedTime", timeLevelElapsedTime_}};
    // Written only once it is true. A missing key leaves the field at its default, so the state
    // reads back as false.
    if (isCompletionPaid_) json["_isCompletionPaid"] = true;
    return Engine::WriteJson(json);
}

void BoardState::SetNUsedHint(int count) {
    nUsedHint_ = RequireCount("NUsedHint", count);
}

void BoardState::SetNUsedFan(int count) {
    nUsedFan_ = RequireCount("NUsedFan", count);
}

void BoardState::SetNRotationUsed(int count) {
    nRotationUsed_ = RequireCount("NRotationUsed", count);
}

}  // namespace Vellamir::WordSearch
