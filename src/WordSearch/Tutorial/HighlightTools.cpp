/*
 * Puts objects on the highlight sorting layer and records them in two per-run lists, one for
 * interface elements and one for plain objects. A show call adds a handle to its list and a hide
 * call takes it out, so membership decides what counts as lifted. The calls that take an id only
 * look the object up first.
 */
#include "WordSearch/Tutorial/HighlightTools.h"

#include <algorithm>
#include <vector>

#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Raycaster.h"
#include "WordSearch/Tutorial/HighlightableUIElement.h"

namespace Vellamir::WordSearch::HighlightTools {
namespace {

using namespace Engine;
namespace Log = Common::Log;

using Objects = std::vector<Handle<SceneObject>>;

struct State {
    Objects highlightedUIElements;
    Objects highlightedObjects;
};

bool Contains(const Objects& objects, SceneObject& object) {
    return std::ranges::find(objects, Handle(object)) != objects.end();
}

// Walks a copy, because `hide` erases from the very list passed in. The final clear drops handles
// whose object is gone, which the loop skips.
void HideAll(Objects& objects, void (*hide)(SceneObject&)) {
    for (const Objects lifted = objects; const auto& object : lifted) {
        if (object) hide(*object);
    }
    objects.clear();
}

}  // namespace

void ShowUIElement(SceneObject& element, int orderInLayer) {
    // The sorting comes before the list check, so a repeated call still applies its new order;
    // `ShowObject` checks first and changes nothing.
    element.GetOrAdd<Canvas>().OverrideSorting(orderInLayer, HIGHLIGHT_LAYER);
    element.GetOrAdd<Raycaster>();
    element.SetActive(true);

    Objects& lifted = PerRun<State>().highlightedUIElements;
    if (Contains(lifted, element)) return Log::Warning(element.Name() + " is already highligted");
    lifted.emplace_back(element);
}

void HideUIElement(SceneObject& element) {
    if (std::erase(PerRun<State>().highlightedUIElements, Handle(element)) == 0) {
        return Log::Warning(element.Name() + " is already hidden");
    }
    // The canvas and the raycaster stay on the element for the next lift, and it stays active.
    element.Get<Canvas>()->overrideSorting = false;
}

void ShowUIElement(const std::string& id, int orderInLayer) {
    ShowUIElement(HighlightableUIElement::Get(id), orderInLayer);
}

void HideUIElement(const std::string& id) {
    HideUIElement(HighlightableUIElement::Get(id));
}

void ShowObject(SceneObject& object) {
    Objects& lifted = PerRun<State>().highlightedObjects;
    if (Contains(lifted, object)) return Log::Warning(object.Name() + " is already highlighted");
    object.GetOrAdd<Canvas>().OverrideSorting(1, HIGHLIGHT_LAYER);
    lifted.emplace_back(object);
}

void HideObject(const Handle<SceneObject>& object) {
    if (!object) return;
    if (std::erase(PerRun<State>().highlightedObjects, object) == 0) {
        return Log::Warning(object->Name() + " is already hidden.");
    }
    object->Get<Canvas>()->OverrideSorting(0, DEFAULT_LAYER);
}

void HideAllHighlightedElements() {
    HideAll(PerRun<State>().highlightedObjects, [](SceneObject& object) { HideObject(object); });
    HideAll(PerRun<State>().highlightedUIElements, HideUIElement);
}

}  // namespace Vellamir::WordSearch::HighlightTools
