#pragma once

#include <optional>
#include <string>

#include "Common/Saves/SaveData.h"
#include "Common/Saves/TypedSaveSystem.h"

namespace Vellamir::Common {

/// One `SaveData` in memory, kept on disk by `BackupManager`. Each kind of value has its own keys.
class BackupedJsonSaveSystem final : public TypedSaveSystem {
public:
    /// Throws `Engine::ArgumentError` for a template without ".json" or "{0}".
    explicit BackupedJsonSaveSystem(std::optional<std::string> relativeSavePathTemplate = {});

    const std::optional<std::string>& RelativeSavePathTemplate() const { return relativeSavePathTemplate_; }

    void Load() override;
    void Save() override;
    void DeleteAll() override;

private:
    Value Read(std::string_view key, Value defaultValue) const override;
    void Write(std::string_view key, Value value) override;

    SaveData saveData_;
    std::optional<std::string> relativeSavePathTemplate_;
};

}  // namespace Vellamir::Common
