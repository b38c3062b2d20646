#pragma once

#include "Common/Saves/ISaveSystem.h"

namespace Vellamir::Common {

/// Goes straight to the `Engine::PreferenceStore`. Booleans are stored as 0 and 1.
class PreferenceStoreSaveSystem final : public ISaveSystem {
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
};

}  // namespace Vellamir::Common
