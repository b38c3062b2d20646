/*
 * Keeps the from moment in the save store under `guid` and holds no copy, so every read goes back
 * to `SaveManager`.
 */
#include "Common/ChallengesChain/ASavedAvailabilityProvider.h"

#include "Common/Saves/SaveManager.h"
#include "Engine/Json/JsonTime.h"

namespace Vellamir::Common {

using namespace Engine;

DateTime ASavedAvailabilityProvider::FromDateTime() const {
    return SaveManager::TryGetObject<DateTime>(guid).value_or(DateTime::MinValue());
}

void ASavedAvailabilityProvider::SetFromDateTime(DateTime from) {
    SaveManager::SetObject(guid, from);
}

}  // namespace Vellamir::Common
