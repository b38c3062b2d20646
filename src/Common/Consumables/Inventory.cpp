/*
 * Keeps the consumable amounts in memory as a list of names and counts, and mirrors that list to
 * the save store. `Load` has to run first, because lookups go through `All`, which throws until a
 * list is present. A change takes two steps: `AfterAdding` and `CanRemove` only work out the
 * result or whether it is allowed, and `Store` then sets the new amount and saves the whole list.
 */
#include "Common/Consumables/Inventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common {
namespace {

/// One JSON object, whose members keep their order.
struct SavedConsumables {
    Inventory::Amounts amounts;
};

void to_json(Engine::Json& json, const SavedConsumables& saved) {
    json = Engine::Json::object();
    for (const auto& [name, amount] : saved.amounts) json[name] = amount;
}

// A saved -3 comes back as 0, so a loaded amount keeps the same lower bound that `Store` enforces.
// Entries are appended, so `saved` is expected to start empty.
void from_json(const Engine::Json& json, SavedConsumables& saved) {
    for (const auto& [name, amount] : json.get_ref<const Engine::Json::object_t&>()) {
        saved.amounts.emplace_back(name, std::max(amount.get<int>(), 0));
    }
}

void RequireNotNegative(int amount) {
    if (amount < 0) throw Engine::OutOfRangeError("amount: cannot be negative");
}

}  // namespace

// A save wins outright: the initial values are then ignored, even for names the save lacks.
// Initial values are not written here, so they reach the save only with the first `Store`.
void Inventory::Load(std::optional<Amounts> initialValues) {
    if (auto saved = SaveManager::TryGetObject<SavedConsumables>(SaveKey)) {
        amounts_ = std::move(saved->amounts);
        Log::Info("[ConsumablesManager Debug]: Loaded consumables from save.");
        for (const auto& [name, amount] : *amounts_) {
            Log::Info(fmt::format("[ConsumablesManager Debug][Loaded]: {} with amount {}", name, amount));
        }
        return;
    }

    Log::Info("[ConsumablesManager Debug]: No saved consumables found, using initial defaults.");
    if (!initialValues) {
        Log::Info(
            "[ConsumablesManager Debug][First Launch]: No initial values provided, initialized empty consumables.");
    }
    amounts_ = std::move(initialValues).value_or(Amounts());
    for (const auto& [name, amount] : *amounts_) {
        Log::Info(fmt::format("[ConsumablesManager Debug][First Launch]: Initialized {} with amount {}", name, amount));
    }
}

const Inventory::Amounts& Inventory::All() const {
    if (!amounts_) {
        throw Engine::InvalidOperationError(
            "ConsumablesManager not initialized. Action: call ConsumablesManager.Initialize()");
    }
    return *amounts_;
}

std::optional<int> Inventory::Find(std::string_view name) const {
    const auto entry = std::ranges::find(All(), name, &Amounts::value_type::first);
    return entry == All().end() ? std::nullopt : std::optional(entry->second);
}

// Counts an unknown name as 0 and leaves the list alone; the sum takes effect only once it is
// passed to `Store`.
int Inventory::AfterAdding(std::string_view name, int amount) const {
    RequireNotNegative(amount);
    return Engine::SaturatingAdd(Find(name).value_or(0), amount);
}

bool Inventory::CanRemove(std::string_view name, ConsumableType type, int amount, SinkType sinkType) const {
    RequireNotNegative(amount);
    if (type == ConsumableType::Booster) {
        // An amount other than 1 is only logged, and the removal may still go through; the wrong
        // sink below is what refuses it.
        if (amount != 1) {
            Log::Warning(
                "We are trying to remove something different than one booster in a single action, it might be a bug. "
                "Action: check the code where booster are removed.");
        }
        if (sinkType != SinkType::BoosterUsage && sinkType != SinkType::Other) {
            Log::Error(
                "We are trying to remove a booster without specifying that we are \"using\" it. "
                "Action: use SinkType.BoosterUsage when removing a booster.");
            return false;
        }
    }
    // With 3 owned, removing 3 passes and removing 4 does not. A name that is not in the list
    // fails even for an amount of 0.
    const std::optional<int> owned = Find(name);
    return owned && *owned >= amount;
}

void Inventory::ThrowCannotRemove() {
    throw Engine::OutOfRangeError(
        "amountToRemove: Cannot remove more that the user possess. "
        "Action: use Has to check if user has enought consumable before removing it or use TryRemove");
}

int Inventory::Store(std::string_view name, int amount) {
    RequireNotNegative(amount);
    // `Find` throws before `Load`, so past this point `amounts_` is known to hold a list.
    if (!Find(name)) amounts_->emplace_back(name, 0);
    // Looked up after the insertion, since growing the vector can move its elements.
    int& stored = std::ranges::find(*amounts_, name, &Amounts::value_type::first)->second;
    const int previous = std::exchange(stored, amount);
    SaveManager::SetObject(SaveKey, SavedConsumables{*amounts_});
    // Going from 5 to 2 gives -3. The subtraction is done in double so that it cannot overflow an
    // int.
    return Engine::ToInt(static_cast<double>(amount) - previous);
}

}  // namespace Vellamir::Common
