#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// What the randomizers of all value types share: the rounds of indexes.
class ListValueRandomizerBase {
public:
    int Count() const { return static_cast<int>(amountPerIndex_.size()); }
    bool WillResetOnNextRandomValue() const { return indexes_.empty(); }
    /// Starts a full round.
    void Reset();

    /// What is left of the round.
    std::vector<int> GetIndexes() const { return indexes_; }
    /// Throws, and changes nothing, when an entry is not the index of a value.
    void SetIndexesSet(std::vector<int> indexesSet);
    std::vector<int> GetAmountFromIndexByRound() const { return amountPerIndex_; }

    void OnBeforeWrite() const {}
    /// The round is not stored: one that has been read starts a new one.
    void OnAfterRead() { indexes_.clear(); }

protected:
    ListValueRandomizerBase(std::size_t count, std::optional<std::vector<int>> amountPerIndex);

    static int RandomIndex(std::size_t count);
    int NextIndex();

private:
    std::vector<int> amountPerIndex_;
    std::vector<int> indexes_;
};

/// A shuffle bag: hands out its values in random order, each a set number of times in a round.
template <class T>
class ListValueRandomizer final : public ListValueRandomizerBase {
public:
    /// Without amounts, each value comes once. Throws when there is no value, or not one amount for each.
    explicit ListValueRandomizer(std::vector<T> toRandomize, std::optional<std::vector<int>> amountPerIndex = {})
        : ListValueRandomizerBase(toRandomize.size(), std::move(amountPerIndex)),
          toRandomize_(std::move(toRandomize)) {}

    /// One draw, outside any round.
    static T RandomValue(const std::vector<T>& list) { return list[RandomIndex(list.size())]; }

    /// Throws when no amount is above 0.
    T GetNextRandomValue() { return toRandomize_[NextIndex()]; }
    std::vector<T> GetList() const { return toRandomize_; }

    friend void to_json(Engine::Json& json, const ListValueRandomizer& bag) {
        bag.OnBeforeWrite();
        json = {{"toRandomize", bag.toRandomize_}, {"amountPerIndex", bag.GetAmountFromIndexByRound()}};
    }
    friend void from_json(const Engine::Json& json, ListValueRandomizer& bag) {
        std::vector<T> values;
        std::optional<std::vector<int>> amounts;
        Engine::ReadField(json, "toRandomize", values);
        Engine::ReadField(json, "amountPerIndex", amounts);
        bag = ListValueRandomizer(std::move(values), std::move(amounts));
        bag.OnAfterRead();
    }

private:
    std::vector<T> toRandomize_;
};

}  // namespace Vellamir::Common
