#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Consumables/ConsumableTypes.h"

namespace Vellamir::Common {

/// The saved amounts behind `ConsumablesManager`, by name, with the rules for changing them.
class Inventory {
public:
    using Amounts = std::vector<std::pair<std::string, int>>;

    static constexpr std::string_view SaveKey = "consumables";

    void Load(std::optional<Amounts> initialValues);

    /// In the order of registration.
    const Amounts& All() const;
    std::optional<int> Find(std::string_view name) const;

    int AfterAdding(std::string_view name, int amount) const;
    bool CanRemove(std::string_view name, ConsumableType type, int amount, SinkType sinkType) const;
    [[noreturn]] static void ThrowCannotRemove();

    /// Gives the difference that it made.
    int Store(std::string_view name, int amount);

private:
    std::optional<Amounts> amounts_;
};

}  // namespace Vellamir::Common
