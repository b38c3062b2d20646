#pragma once

#include <map>
#include <string>
#include <variant>

#include "Common/Saves/ISaveSystem.h"

namespace Vellamir::Common {

/// Keeps nothing between runs. All kinds share their keys: reading one as another kind throws `Engine::CastError`.
class InMemorySaveSystem final : public ISaveSystem {
public:
    int SetInt(std::string_view key, int value) override;
    float SetFloat(std::string_view key, float value) override;
    std::string SetString(std::string_view key, std::string value) override;
    bool SetBool(std::string_view key, bool value) override;

    bool GetBool(std::string_view key, bool defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;

    void Load() override;
    void Save() override;
    void DeleteAll() override;

    /// Always true.
    bool Delete(std::string_view key);
    bool Has(std::string_view key) const;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    template <class T>
    T Set(std::string_view key, T value);

    std::map<std::string, std::variant<bool, int, float, std::string>, std::less<>> data_;
};

}  // namespace Vellamir::Common
