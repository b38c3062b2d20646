/*
 * Funnels the typed getters and setters of the save interface into two virtual calls, so that a
 * back end has only `Read` and `Write` to handle for its values. A getter wraps its default in the
 * variant, and the kind held there tells `Read` what is wanted. A setter hands the value to
 * `Write` and returns it.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "Common/Saves/ISaveSystem.h"

namespace Vellamir::Common {

/// Serves the accessors of all four kinds through one `Read` and one `Write`.
class TypedSaveSystem : public ISaveSystem {
public:
    int SetInt(std::string_view key, int value) final { return Set(key, value); }
    float SetFloat(std::string_view key, float value) final { return Set(key, value); }
    std::string SetString(std::string_view key, std::string value) final { return Set(key, std::move(value)); }
    bool SetBool(std::string_view key, bool value) final { return Set(key, value); }

    bool GetBool(std::string_view key, bool defaultValue) const final { return Get(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const final { return Get(key, defaultValue); }
    std::string GetString(std::string_view key, std::string defaultValue) const final {
        return Get(key, std::move(defaultValue));
    }
    int GetInt(std::string_view key, int defaultValue) const final { return Get(key, defaultValue); }

protected:
    using Value = std::variant<bool, int, float, std::string>;

    /// Gives a value of the same kind as `defaultValue`.
    virtual Value Read(std::string_view key, Value defaultValue) const = 0;
    virtual void Write(std::string_view key, Value value) = 0;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        // `Read` must answer with the kind it was given: for another one `std::get` throws
        // `std::bad_variant_access`.
        return std::get<T>(Read(key, std::move(defaultValue)));
    }

    template <class T>
    T Set(std::string_view key, T value) {
        // `Write` gets a copy, because the value is still needed for the return.
        Write(key, value);
        return value;
    }
};

}  // namespace Vellamir::Common
