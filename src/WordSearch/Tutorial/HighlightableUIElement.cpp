/*
 * Keeps a per-run map from id to object, filled on activation and emptied on deactivation, so a
 * lookup finds active objects only.
 */
#include "WordSearch/Tutorial/HighlightableUIElement.h"

#include <map>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::WordSearch {
namespace {

struct State {
    std::map<std::string, Engine::Handle<Engine::SceneObject>> idToObject;
};

}  // namespace

Engine::SceneObject& HighlightableUIElement::Get(const std::string& id) {
    const auto& idToObject = Engine::PerRun<State>().idToObject;
    const auto found = idToObject.find(id);
    if (found == idToObject.end()) throw Engine::KeyNotFoundError("No active element has the id \"" + id + "\"");
    return *found->second;
}

void HighlightableUIElement::OnActivated() {
    Engine::PerRun<State>().idToObject[ID] = Owner();
}

// Erases by the current `ID`, which must therefore not change while active. Erasing an absent key
// does nothing.
void HighlightableUIElement::OnDeactivated() {
    Engine::PerRun<State>().idToObject.erase(ID);
}

}  // namespace Vellamir::WordSearch
