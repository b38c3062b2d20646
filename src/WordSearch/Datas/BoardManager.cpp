/*
 * Joins a board with the progress made on it and answers questions about found, unfound and hinted
 * words. Progress is kept as indexes into the board's list of words, so the order of that list
 * must not change while a state refers to it. The constructor accepts a saved state or replaces
 * it, and the other methods then rely on both pointers being set. Changes to progress go through
 * the shared state object, so other holders of it see them too.
 */
#include "WordSearch/Datas/BoardManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "WordSearch/Datas/BoardState.h"

namespace Vellamir::WordSearch {
namespace {

template <class Value, class Projection = std::identity>
std::optional<int> LastIndexOf(const std::vector<WordPosition>& positions, const Value& value,
                               Projection projection = {}) {
    // The search runs backwards, so the distance to `rend()` is the forward index plus one: in a
    // list of 5, a match on the second step gives 4 - 1 = 3.
    const auto match = std::ranges::find(positions.rbegin(), positions.rend(), value, projection);
    if (match == positions.rend()) return std::nullopt;
    return static_cast<int>(positions.rend() - match) - 1;
}

}  // namespace

BoardManager::BoardManager(std::shared_ptr<IBoardConfig> config, std::shared_ptr<IBoardState> state)
    : config_(std::move(config)), state_(std::move(state)) {
    // Has to come before the state is examined, since `ID()` and the word count are read through
    // `config_`.
    if (!config_) throw Engine::ArgumentNullError("config");

    const auto belongsToBoard = [this] {
        // One found index outside the list rejects the whole state: index 12 on a board of 10
        // words is enough. `CurrentWordPosition` uses the raw count of found indexes as a
        // position, so stray ones would shift it. Hint indexes need only be non-negative here, as
        // `WordPositionsAt` skips those past the end.
        return state_->ID() == ID() &&
               std::ranges::all_of(state_->FoundWordIndexes(), [this](int index) { return IsWordIndex(index); }) &&
               std::ranges::all_of(state_->FoundWordIndexesFromHint(), [](int index) { return index >= 0; });
    };
    if (state_ && !belongsToBoard()) {
        Common::Log::Info(
            fmt::format("State has no the same id of the config, creating a new one. config.ID: {}, state.ID: {}", ID(),
                        state_->ID()));
        state_ = nullptr;
    }
    if (!state_) state_ = std::make_shared<BoardState>(ID());
}

std::optional<int> BoardManager::TryGetWordPositionIndex(const WordPosition& position) const {
    const auto match = std::ranges::find(WordPositions(), position);
    if (match == WordPositions().end()) return std::nullopt;
    return static_cast<int>(match - WordPositions().begin());
}

bool BoardManager::WordIsFound(std::string_view word) const {
    const std::optional<int> index = LastIndexOf(WordPositions(), word, &WordPosition::word);
    return index && IsFound(*index);
}

bool BoardManager::WordIsFound(const WordPosition& position) const {
    const std::optional<int> index = LastIndexOf(WordPositions(), position);
    return index && IsFound(*index);
}

bool BoardManager::MarkAsFound(const WordPosition& position) {
    const std::optional<int> index = LastIndexOf(WordPositions(), position);
    // The index is added only when the position is on the board; the result of `Add` then tells a
    // new find from a repeated one.
    return index && state_->FoundWordIndexes().Add(*index);
}

bool BoardManager::IsCompleted() const {
    // Also true when no words are left unfound at all, including on a board without words.
    return std::ranges::all_of(GetNonFoundWordPositions(),
                               [](const WordPosition& position) { return position.type == WordType::NonListed; });
}

std::vector<WordPosition> BoardManager::GetFoundWordPositions() const {
    return WordPositionsAt(state_->FoundWordIndexes());
}

std::vector<std::string> BoardManager::GetFoundWords() const {
    return WordsOf(GetFoundWordPositions());
}

std::vector<std::string> BoardManager::GetFoundWords(WordType type) const {
    return WordsOf(OfType(GetFoundWordPositions(), type));
}

int BoardManager::GetFoundWordsAmount(WordType type) const {
    return static_cast<int>(std::ranges::count(GetFoundWordPositions(), type, &WordPosition::type));
}

std::vector<WordPosition> BoardManager::GetNonFoundWordPositions() const {
    // Words that were hinted but not yet found are included.
    return NonFoundWordPositions(true);
}

std::vector<WordPosition> BoardManager::GetNonFoundWordPositions(WordType type, bool getHintedWords) const {
    return OfType(NonFoundWordPositions(getHintedWords), type);
}

std::vector<std::string> BoardManager::GetNonFoundWords() const {
    return WordsOf(GetNonFoundWordPositions());
}

std::vector<std::string> BoardManager::GetNonFoundWords(WordType type) const {
    return WordsOf(GetNonFoundWordPositions(type, true));
}

int BoardManager::GetNonFoundWordsAmount(WordType type) const {
    // Subtracts instead of building the list: 10 words of a type with 4 found leave 6. Hinted
    // words still count as not found.
    return GetWordAmount(type) - GetFoundWordsAmount(type);
}

std::vector<WordPosition> BoardManager::GetHintedWordPosition() const {
    return WordPositionsAt(state_->FoundWordIndexesFromHint());
}

bool BoardManager::HasRemainingWordsToHint() const {
    // A word qualifies when it is neither found nor hinted. Its type does not matter, so
    // non-listed words count as well.
    return !NonFoundWordPositions(false).empty();
}

void BoardManager::UseHint(const WordPosition& wordToShow) {
    // `BoardState` throws on a negative count, and plain signed addition would be undefined at the
    // largest `int`.
    state_->SetNUsedHint(Engine::SaturatingAdd(state_->NUsedHint(), 1));
    if (const std::optional<int> index = TryGetWordPositionIndex(wordToShow)) {
        state_->FoundWordIndexesFromHint().Add(*index);
    } else {
        Common::Log::Exception(Engine::ArgumentError("Args wordToShow not found in config"));
    }
}

void BoardManager::UseRotation() {
    state_->SetNRotationUsed(Engine::SaturatingAdd(state_->NRotationUsed(), 1));
    // Keeps the angle below a full turn: 0 becomes 180, and 180 becomes 360, which wraps to 0.
    state_->SetCurrentRotation(std::fmod(CurrentRotation() + 180, 360.0F));
}

// Counts the use and nothing else; the cells it hides are recorded one by one through
// `AddHiddenLetterPositionFromFan`.
void BoardManager::UseFan() {
    state_->SetNUsedFan(Engine::SaturatingAdd(state_->NUsedFan(), 1));
}

bool BoardManager::AddHiddenLetterPositionFromFan(std::string key) {
    return state_->HiddenLetterPositionsFromFan().Add(std::move(key));
}

std::vector<WordPosition> BoardManager::NonFoundWordPositions(bool withHinted) const {
    std::vector<WordPosition> positions;
    // Walks the board's list and not the state's sets, which is what gives the result its board
    // order.
    for (int index = 0; index < GetWordAmount(); ++index) {
        if (!IsFound(index) && (withHinted || !IsHinted(index))) positions.push_back(WordPositions()[index]);
    }
    return positions;
}

std::vector<WordPosition> BoardManager::WordPositionsAt(const Common::InsertionOrderedSet<int>& indexes) const {
    std::vector<WordPosition> positions;
    // Follows the order of the set, so the result keeps the order in which words were found or
    // hinted. Indexes past the end are skipped, because hint indexes are not held to the word
    // count.
    for (const int index : indexes) {
        if (IsWordIndex(index)) positions.push_back(WordPositions()[index]);
    }
    return positions;
}

}  // namespace Vellamir::WordSearch
