/*
 * Holds values in one map as the variants they came in, so a write may change the kind of a key,
 * while a read has to ask for the kind that is stored.
 */
#include "Common/Saves/InMemorySaveSystem.h"

#include <utility>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

TypedSaveSystem::Value InMemorySaveSystem::Read(std::string_view key, Value defaultValue) const {
    const auto entry = data_.find(key);
    if (entry == data_.end()) return defaultValue;
    // The default tells which kind is wanted: an int read with a float default goes on to the
    // throw.
    if (entry->second.index() == defaultValue.index()) return entry->second;
    throw Engine::CastError("The key \"" + entry->first + "\" holds another kind of value");
}

void InMemorySaveSystem::Write(std::string_view key, Value value) {
    data_.insert_or_assign(std::string(key), std::move(value));
}

void InMemorySaveSystem::DeleteAll() {
    data_.clear();
}

bool InMemorySaveSystem::Delete(std::string_view key) {
    data_.erase(std::string(key));
    return true;
}

bool InMemorySaveSystem::Has(std::string_view key) const {
    return data_.contains(key);
}

}  // namespace Vellamir::Common
