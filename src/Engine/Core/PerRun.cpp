/*
 * Keeps one type-erased state per slot for the length of a run. A slot number stays valid for the
 * whole process: `ClearPerRun` destroys the states but leaves the slots, so the next lookup finds
 * null and the caller stores a new state.
 */
#include "Engine/Core/PerRun.h"

#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace Vellamir::Engine::Detail {
namespace {

struct Store {
    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> state;
    };

    ~Store() { Clear(); }

    void Clear() {
        // A destructor may use, and so make again, another state: go on until none is left.
        while (!entries.empty()) {
            // The state dies at the end of this pass, when its slot is already null: a destructor
            // that asks for its own type gets a new state, not the half-destroyed one.
            const Entry entry = std::move(entries.back());
            entries.pop_back();
            bySlot[entry.slot] = nullptr;
        }
    }

    std::vector<void*> bySlot;
    std::vector<Entry> entries;
};

Store& States() {
    static Store store;
    return store;
}

}  // namespace

std::size_t NextPerRunSlot() {
    States().bySlot.push_back(nullptr);
    return States().bySlot.size() - 1;
}

void* FindPerRun(std::size_t slot) {
    return States().bySlot[slot];
}

void* StorePerRun(std::size_t slot, std::shared_ptr<void> state) {
    States().bySlot[slot] = state.get();
    States().entries.push_back({slot, std::move(state)});
    return States().bySlot[slot];
}

void ClearPerRun() {
    States().Clear();
}

void ThrowMissingService(const std::type_info& type) {
    throw InvalidOperationError("No " + TypeName(type) + " in this run. Action: call Provide before using it");
}

}  // namespace Vellamir::Engine::Detail
