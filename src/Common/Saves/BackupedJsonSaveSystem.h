#pragma once

#include <optional>
#include <string>

#include "Common/Saves/ISaveSystem.h"
#include "Common/Saves/SaveData.h"

namespace Vellamir::Common {

/// One `SaveData` in memory, kept on disk by `BackupManager`. Each kind of value has its own keys.
class BackupedJsonSaveSystem final : public ISaveSystem {
public:
    /// Throws `Engine::ArgumentError` for a template without ".json" or "{0}".
    explicit BackupedJsonSaveSystem(std::optional<std::string> relativeSavePathTemplate = {});

    const std::optional<std::string>& RelativeSavePathTemplate() const { return relativeSavePathTemplate_; }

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

private:
    SaveData saveData_;
    std::optional<std::string> relativeSavePathTemplate_;
};

}  // namespace Vellamir::Common
