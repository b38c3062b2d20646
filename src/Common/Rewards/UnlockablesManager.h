#pragma once

#include <string>
#include <vector>

#include "Common/Services/InitializationState.h"

/// The ids that the player has unlocked, and those whose unlock has been shown. Every change is written to disk at
/// once. Asking about or changing an id before `Initialize` throws; a change that changes nothing is a warning.
namespace Vellamir::Common::UnlockablesManager {

inline constexpr auto UNLOCKED_KEY = "unlocked";
inline constexpr auto UNLOCKED_ANIMATIONS_KEY = "unlockedAnimations";

void Initialize();
Common::InitializationState InitializationState();

/// `source` is for the caller's own record.
void Unlock(const std::string& id, const std::string& source);
/// Also forgets that its animation was played.
void UndoUnlock(std::string id);
void MarkUnlockAnimationAsPlayed(const std::string& id);
void Clear();

bool IsUnlocked(const std::string& id);
bool UnlockAnimationHasBeenPlayed(const std::string& id);
const std::vector<std::string>& Unlocked();
const std::vector<std::string>& UnlockedAnimations();

}  // namespace Vellamir::Common::UnlockablesManager
