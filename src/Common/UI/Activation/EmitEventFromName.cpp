/*
 * Turns a name into an event to raise: one pass over `allEvents` maps each name to its index, and
 * an emit looks the name up in that map. After a change of `allEvents` the map is stale until
 * `IndexEvents` runs again.
 */
#include "Common/UI/Activation/EmitEventFromName.h"

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

void EmitEventFromName::IndexEvents() {
    namesToEvents_.clear();
    for (std::size_t index = 0; index < allEvents.size(); ++index) {
        const std::string& name = allEvents[index].name;
        if (!namesToEvents_.insert_or_assign(name, index).second) {
            Log::Warning("Several events have the same name (\"" + name + "\") erase previous by the new one");
        }
    }
}

void EmitEventFromName::EmitEvent(const std::string& name) const {
    const auto found = namesToEvents_.find(name);
    if (found == namesToEvents_.end()) {
        Log::Exception(Engine::KeyNotFoundError("Event with name \"" + name + "\" not found"));
        return;
    }
    // `at` throws `std::out_of_range` when the list has shrunk since it was indexed.
    allEvents.at(found->second).event.Raise();
}

}  // namespace Vellamir::Common
