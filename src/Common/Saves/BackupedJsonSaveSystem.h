#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Saves/SaveData.h"
#include "Common/Saves/TypedSaveSystem.h"

namespace Vellamir::Common {

/// One `SaveData` in memory, kept on disk by `BackupManager`. Each kind of value has its own keys. When files were
/// there and none could be read, they are kept aside before anything is written, and a save fails until they are.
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
    /// Moves the files that the last `Load` could not read out of the rotation, where the next write would have
    /// replaced one of them, and tells the player.
    void KeepUnreadableAside();

    SaveData saveData_;
    std::vector<std::string> unreadable_;
    std::optional<std::string> relativeSavePathTemplate_;
};

}  // namespace Vellamir::Common
