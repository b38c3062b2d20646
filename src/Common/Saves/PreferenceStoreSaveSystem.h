#pragma once

#include "Common/Saves/TypedSaveSystem.h"

namespace Vellamir::Common {

/// Goes straight to the `Engine::PreferenceStore`. Booleans are stored as 0 and 1.
class PreferenceStoreSaveSystem final : public TypedSaveSystem {
public:
    void Load() override;
    void Save() override;
    void DeleteAll() override;

    /// Always true.
    bool Delete(std::string_view key);
    bool Has(std::string_view key) const;

private:
    Value Read(std::string_view key, Value defaultValue) const override;
    void Write(std::string_view key, Value value) override;
};

}  // namespace Vellamir::Common
