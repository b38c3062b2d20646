#pragma once

#include <map>
#include <string>

#include "Common/Saves/TypedSaveSystem.h"

namespace Vellamir::Common {

/// Keeps nothing between runs. All kinds share their keys: reading one as another kind throws `Engine::CastError`.
class InMemorySaveSystem final : public TypedSaveSystem {
public:
    void Load() override {}
    void Save() override {}
    void DeleteAll() override;

    /// Always true.
    bool Delete(std::string_view key);
    bool Has(std::string_view key) const;

private:
    Value Read(std::string_view key, Value defaultValue) const override;
    void Write(std::string_view key, Value value) override;

    std::map<std::string, Value, std::less<>> data_;
};

}  // namespace Vellamir::Common
