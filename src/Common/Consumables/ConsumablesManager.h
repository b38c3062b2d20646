#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Consumables/ConsumableTypes.h"
#include "Common/Consumables/Inventory.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common {

/// The player's countable goods, one per value of the enum T. All share one save key, so a program has one T.
///
/// A change is stored and then announced. Using the amounts before `Initialize` throws `InvalidOperationError`, a
/// negative amount `OutOfRangeError`. The sink names are for the caller's own record.
template <class T>
class ConsumablesManager {
public:
    using Amounts = std::vector<std::pair<T, int>>;
    /// Gives the consumable, its amount after the change, and the signed difference.
    using ConsumableUpdatedEventHandler = Engine::Event<T, int, int>;

    /// Loads the saved amounts, or else starts from `initialValues`; it stores nothing.
    static void Initialize(std::function<ConsumableType(T)> getConsumableType,
                           const std::optional<Amounts>& initialValues = std::nullopt) {
        std::optional<Inventory::Amounts> named;
        if (initialValues) {
            named.emplace();
            for (const auto& [id, amount] : *initialValues) named->emplace_back(Engine::EnumName(id), amount);
        }
        Self().getConsumableType = std::move(getConsumableType);
        Self().inventory.Load(std::move(named));
    }

    /// Those that were loaded, given an initial amount, or added since.
    static std::vector<T> GetRegisteredConsumableIDs() {
        std::vector<T> ids;
        for (const auto& entry : Self().inventory.All()) {
            if (const auto id = Engine::ParseEnum<T>(entry.first)) ids.push_back(*id);
        }
        return ids;
    }
    static bool ConsumableIDIsRegistered(T id) { return Find(id).has_value(); }

    static int GetAmount(T id) { return Find(id).value_or(0); }
    static std::string GetAmountStr(T id) { return std::to_string(GetAmount(id)); }
    static bool Has(T id, int minAmount) { return GetAmount(id) >= minAmount; }

    /// The sum stops at the largest int.
    static void Add(T id, int amount, SourceType sourceType, std::string_view sourceName) {
        const int sum = Self().inventory.AfterAdding(Engine::EnumName(id), amount);
        ConsumableAdding().Raise(id, sourceType, sourceName);
        SetAmount(id, sum);
    }

    /// False when there are too few, or a booster goes to a purchase.
    static bool TryRemove(T id, int amount, SinkType sinkType, std::string_view /*sinkName*/) {
        const int owned = GetAmount(id);
        if (!Self().inventory.CanRemove(Engine::EnumName(id), Self().getConsumableType(id), amount, sinkType)) {
            return false;
        }
        SetAmount(id, owned - amount);
        return true;
    }

    /// Throws `OutOfRangeError` where `TryRemove` gives false.
    static void Remove(T id, int amount, SinkType sinkType, std::string_view sinkName) {
        if (!TryRemove(id, amount, sinkType, sinkName)) Inventory::ThrowCannotRemove();
    }

    static void SetAmount(T id, int amount) {
        const int delta = Self().inventory.Store(Engine::EnumName(id), amount);
        ConsumableAmountUpdated().Raise(id, amount, delta);
        if (!IsDisplayAmountFrozen(id)) ConsumableDisplayAmountUpdated().Raise(id, amount, delta);
    }

    /// The interface goes on showing the present amount, whatever becomes of the real one, until it is unfrozen.
    static void FreezeDisplayAmountToAmount(T id) {
        const int amount = GetAmount(id);
        Self().frozenDisplayAmounts[id] = amount;
    }
    static bool IsDisplayAmountFrozen(T id) { return Self().frozenDisplayAmounts.contains(id); }
    static int GetDisplayAmount(T id) {
        return IsDisplayAmountFrozen(id) ? Self().frozenDisplayAmounts[id] : GetAmount(id);
    }
    static std::string GetDisplayAmountStr(T id) { return std::to_string(GetDisplayAmount(id)); }

    /// Announces, on the display event, all that changed meanwhile.
    static void UnfreezeDisplayAmount(T id) {
        const auto frozen = Self().frozenDisplayAmounts.extract(id);
        if (frozen) ConsumableDisplayAmountUpdated().Raise(id, GetAmount(id), GetAmount(id) - frozen.mapped());
    }

    static void UnfreezeAllDisplayAmounts() {
        const auto snapshot = Self().frozenDisplayAmounts;
        for (const auto& entry : snapshot) UnfreezeDisplayAmount(entry.first);
    }

    /// Says what an `Add` is for, just before it is stored. A handler must leave the amounts alone.
    static Engine::Event<T, SourceType, std::string_view>& ConsumableAdding() { return Self().adding; }
    static ConsumableUpdatedEventHandler& ConsumableAmountUpdated() { return Self().amountUpdated; }
    /// Silent for a frozen consumable.
    static ConsumableUpdatedEventHandler& ConsumableDisplayAmountUpdated() { return Self().displayAmountUpdated; }

private:
    struct State {
        Inventory inventory;
        std::function<ConsumableType(T)> getConsumableType;
        std::map<T, int> frozenDisplayAmounts;
        Engine::Event<T, SourceType, std::string_view> adding;
        ConsumableUpdatedEventHandler amountUpdated;
        ConsumableUpdatedEventHandler displayAmountUpdated;
    };

    static State& Self() { return Engine::PerRun<State>(); }
    static std::optional<int> Find(T id) { return Self().inventory.Find(Engine::EnumName(id)); }
};

}  // namespace Vellamir::Common
