/*
 * Answers questions about finished games by summing over the count tables. The four getters differ
 * only in the table they pass to `Count` and in whether they name a game type.
 */
#include "Common/LifeCycle/UserLifeCycle.h"

#include "Common/Services/Log.h"

namespace Vellamir::Common {
namespace {

/// The count of one game type, or of all.
int Count(const std::optional<GameCounts>& counts, const std::string& field, const std::string* gameType) {
    // An absent table is logged, while an empty one quietly gives 0.
    if (!counts) {
        Log::Warning(field + " is undefined, returning 0. Action: ensure you initialize that field");
        return 0;
    }
    // With counts of 3 for "a" and 2 for "b", a null `gameType` gives 5, "b" gives 2, and an
    // unknown type gives 0.
    int sum = 0;
    for (const auto& [type, count] : *counts) {
        if (!gameType || type == *gameType) sum += count;
    }
    return sum;
}

}  // namespace

int UserLifeCycle::GlobalEndedGameCount() const {
    return Count(gameTypesToEndedGameCounts, "gameTypesToEndedGameCounts", nullptr);
}

int UserLifeCycle::GlobalEndedGameCountInSession() const {
    return Count(gameTypesToEndedGameInSessionCounts, "gameTypesToEndedGameInSessionCounts", nullptr);
}

int UserLifeCycle::GetEndedGameCount(const std::string& gameType) const {
    return Count(gameTypesToEndedGameCounts, "gameTypesToEndedGameCounts", &gameType);
}

int UserLifeCycle::GetEndedGameCountInSession(const std::string& gameType) const {
    return Count(gameTypesToEndedGameInSessionCounts, "gameTypesToEndedGameInSessionCounts", &gameType);
}

// Shows the fields listed in `JSON_FIELDS`, so a new field has to be added there to appear.
std::string UserLifeCycle::ToString() const {
    return Engine::ToJson(*this);
}

}  // namespace Vellamir::Common
