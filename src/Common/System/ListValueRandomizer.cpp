/*
 * Draws indexes at random from a round that shrinks with each draw and is refilled when it runs
 * out. The amounts fix how often an index enters a full round. A round can also be set by hand,
 * and the next draws then use it up first.
 */
#include "Common/System/ListValueRandomizer.h"

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"

namespace Vellamir::Common {
namespace {

void ThrowIfEmpty(std::size_t count) {
    if (count == 0) throw Engine::ArgumentError("List to randomize is empty!");
}

}  // namespace

ListValueRandomizerBase::ListValueRandomizerBase(std::size_t count, std::optional<std::vector<int>> amountPerIndex)
    : amountPerIndex_(std::move(amountPerIndex).value_or(std::vector<int>(count, 1))) {
    ThrowIfEmpty(count);
    if (amountPerIndex_.size() != count) {
        throw Engine::ArgumentError("amount from index by round must have the same element count than toRandomize");
    }
}

// Amounts of 2, 0 and 1 give the round {0, 0, 2}. An amount of 0 or less leaves its index out.
void ListValueRandomizerBase::Reset() {
    indexes_.clear();
    for (int index = 0; index < Count(); ++index) {
        if (amountPerIndex_[index] > 0) indexes_.insert(indexes_.end(), amountPerIndex_[index], index);
    }
}

void ListValueRandomizerBase::SetIndexesSet(std::vector<int> indexesSet) {
    // Everything is checked before the round is replaced. Going backwards, the message names the
    // last invalid entry.
    for (auto index = indexesSet.rbegin(); index != indexesSet.rend(); ++index) {
        if (*index >= 0 && *index < Count()) continue;
        throw Engine::ArgumentError(
            fmt::format("Max index is {} and the min index is 0, you indexesSet contains an invalid index ({})",
                        Count() - 1, *index));
    }
    indexes_ = std::move(indexesSet);
}

int ListValueRandomizerBase::RandomIndex(std::size_t count) {
    ThrowIfEmpty(count);
    return Engine::Random::Shared().Range(0, static_cast<int>(count));
}

int ListValueRandomizerBase::NextIndex() {
    if (indexes_.empty()) Reset();
    // If no amount is above 0, the round is still empty after `Reset`, and `RandomIndex` throws
    // before the iterator is used.
    const auto entry = indexes_.begin() + RandomIndex(indexes_.size());
    const int index = *entry;
    indexes_.erase(entry);
    return index;
}

}  // namespace Vellamir::Common
