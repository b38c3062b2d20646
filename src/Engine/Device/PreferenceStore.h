#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Vellamir::Engine {

/// Plain values by key, in "preferences.json" of the persistent-data folder.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    static PreferenceStore& Current();

    /// Reads the file. One that is damaged is logged, and the store starts empty.
    PreferenceStore();

    /// `defaultValue` when the key is absent or holds another kind.
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : defaultValue;
    }
    void Set(std::string_view key, Value value);
    bool Has(std::string_view key) const { return values_.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll() { values_.clear(); }

    /// Nothing reaches the disk before this. Throws `IoError`.
    void Save() const;

private:
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace Vellamir::Engine
