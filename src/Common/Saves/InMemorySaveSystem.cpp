#include "Common/Saves/InMemorySaveSystem.h"

#include <utility>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

template <class T>
T InMemorySaveSystem::Get(std::string_view key, T defaultValue) const {
    const auto entry = data_.find(key);
    if (entry == data_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;
    throw Engine::CastError("The key \"" + entry->first + "\" holds another kind of value");
}

template <class T>
T InMemorySaveSystem::Set(std::string_view key, T value) {
    data_.insert_or_assign(std::string(key), value);
    return value;
}

int InMemorySaveSystem::SetInt(std::string_view key, int value) {
    return Set(key, value);
}
float InMemorySaveSystem::SetFloat(std::string_view key, float value) {
    return Set(key, value);
}
std::string InMemorySaveSystem::SetString(std::string_view key, std::string value) {
    return Set(key, std::move(value));
}
bool InMemorySaveSystem::SetBool(std::string_view key, bool value) {
    return Set(key, value);
}

bool InMemorySaveSystem::GetBool(std::string_view key, bool defaultValue) const {
    return Get(key, defaultValue);
}
float InMemorySaveSystem::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}
std::string InMemorySaveSystem::GetString(std::string_view key, std::string defaultValue) const {
    return Get(key, std::move(defaultValue));
}
int InMemorySaveSystem::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

void InMemorySaveSystem::Load() {}
void InMemorySaveSystem::Save() {}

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
