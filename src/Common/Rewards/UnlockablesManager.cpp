/*
 * Keeps two lists of ids, the unlocked ones and those whose animation was played, each mirrored as
 * a JSON list under its own save key. Initialize loads both; after that Add and Remove change the
 * list in memory and write it out whole. Most calls reach the state through InitializedFor, which
 * throws until loading is done, while Clear and the two list getters go straight to it.
 */
#include "Common/Rewards/UnlockablesManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/System/InsertionOrderedSet.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common::UnlockablesManager {
namespace {

/// A set of ids that mirrors one entry of the save store.
class SavedSet {
public:
    explicit SavedSet(const char* key) : key_(key) {}

    const std::vector<std::string>& Ids() const { return ids_; }
    bool Contains(const std::string& id) const { return std::ranges::find(ids_, id) != ids_.end(); }

    void Load() {
        const std::string text = SaveManager::GetString(key_);
        // With nothing saved, the set stays as it is.
        if (text.empty()) return;
        try {
            // Going through the ordered set upholds the rule that Add keeps as well: no id is held
            // twice.
            ids_ = InsertionOrderedSet(Engine::FromJson<std::vector<std::string>>(text)).Items();
        } catch (const Engine::JsonError&) {
            // Parsing fails before the assignment, so the set stays empty and initialization goes
            // on. The next change then overwrites the unreadable text.
            Log::Exception(Engine::Error(fmt::format("Failed to deserialize json \"{}\" to HashSet", text),
                                         std::current_exception()));
        }
    }

    bool Add(const std::string& id) {
        // An id that is already there causes no write; the caller turns the false into its
        // warning.
        if (Contains(id)) return false;
        ids_.push_back(id);
        Write();
        return true;
    }

    bool Remove(const std::string& id) {
        const auto found = std::ranges::find(ids_, id);
        if (found == ids_.end()) return false;
        ids_.erase(found);
        Write();
        return true;
    }

    // Does not save by itself: the namespace's Clear empties both sets and then saves once.
    void Clear() {
        ids_.clear();
        SaveManager::SetString(key_, "");
    }

private:
    void Write() const {
        Engine::Guarded([this] {
            // The entry has to be in the store before Save is called. By now the list in memory
            // has already changed.
            SaveManager::SetString(key_, Engine::ToJson(ids_));
            SaveManager::Save();
        });
    }

    // Only the pointer is kept, so the text must outlive the set, as the string literals used
    // below do.
    const char* key_;
    std::vector<std::string> ids_;
};

struct State {
    Common::InitializationState initialization = InitializationState::None;
    SavedSet unlocked{UNLOCKED_KEY};
    SavedSet unlockedAnimations{UNLOCKED_ANIMATIONS_KEY};
};

State& Self() {
    return Engine::PerRun<State>();
}

State& InitializedFor(std::string_view operation) {
    if (Self().initialization == InitializationState::Initialized) return Self();
    throw Engine::InvalidOperationError(
        fmt::format("Cannot use {} until UnlockablesManager initialization. Action: call Initialize first", operation));
}

}  // namespace

void Initialize() {
    State& state = Self();
    // A second call returns here without loading again, so it cannot replace ids changed since the
    // first.
    if (state.initialization != InitializationState::None) {
        Log::Warning("Trying to initialize twice. Action: ensure you call Initialize only one time");
        return;
    }
    state.initialization = InitializationState::IsInitializing;
    state.unlocked.Load();
    state.unlockedAnimations.Load();
    state.initialization = InitializationState::Initialized;
}

Common::InitializationState InitializationState() {
    return Self().initialization;
}

void Unlock(const std::string& id, const std::string& /*source*/) {
    if (!InitializedFor("Unlock").unlocked.Add(id)) Log::Warning(fmt::format("\"{}\" is already unlocked", id));
}

// Taken by value: the caller's `id` may be an element of the set.
void UndoUnlock(std::string id) {
    if (InitializedFor("UndoUnlock").unlocked.Remove(id)) {
        // The result is ignored, because an id can be unlocked without its animation having been
        // played.
        Self().unlockedAnimations.Remove(id);
    } else {
        Log::Warning(fmt::format("\"{}\" is not unlocked", id));
    }
}

void MarkUnlockAnimationAsPlayed(const std::string& id) {
    if (InitializedFor("MarkUnlockAnimationAsPlayed").unlockedAnimations.Add(id)) return;
    Log::Warning(fmt::format("The unlock animation of \"{}\" has already been played", id));
}

// Also works before Initialize and leaves the initialization state alone.
void Clear() {
    Self().unlocked.Clear();
    Self().unlockedAnimations.Clear();
    SaveManager::Save();
}

bool IsUnlocked(const std::string& id) {
    return InitializedFor("IsUnlocked").unlocked.Contains(id);
}

bool UnlockAnimationHasBeenPlayed(const std::string& id) {
    return InitializedFor("UnlockAnimationHasBeenPlayed").unlockedAnimations.Contains(id);
}

// Empty before Initialize rather than an error. The reference is to the live list, so unlocking or
// undoing while iterating over it can invalidate the iteration.
const std::vector<std::string>& Unlocked() {
    return Self().unlocked.Ids();
}

const std::vector<std::string>& UnlockedAnimations() {
    return Self().unlockedAnimations.Ids();
}

}  // namespace Vellamir::Common::UnlockablesManager
