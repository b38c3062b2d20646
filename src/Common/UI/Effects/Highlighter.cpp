/*
 * Keeps a child object with a `CutOut` for each highlighted target. No list is stored: the
 * children are the state, and `Holes` searches them anew each time. The first hole shows the
 * overlay, and removing the last hides it.
 */
#include "Common/UI/Effects/Highlighter.h"

#include <algorithm>

namespace Vellamir::Common {

using Engine::CutOut;
using Engine::Handle;
using Engine::SceneObject;

Handle<CutOut> Highlighter::Highlight(const Handle<SceneObject>& target) {
    if (!target) return {};
    // Highlighting a target twice gives one hole, so a single `Unhighlight` removes it.
    if (const auto existing = HoleOf(target)) return existing;

    SceneObject& object = Owner().AddChild("Highlight-of-" + target->Name());
    object.SetAsFirstSibling();
    object.Add<Engine::Image>();
    auto& hole = object.Add<CutOut>();
    hole.fitTarget = target;
    hole.fitOnLateFrame = true;
    // Fits the hole now, so that it does not have to wait for the late frame.
    hole.FitTo(*target);
    SetShown(true);
    return hole;
}

void Highlighter::Unhighlight(const Handle<SceneObject>& target) {
    const auto hole = target ? HoleOf(target) : nullptr;
    if (!hole) return;
    hole->Owner().Destroy();
    // `Holes` leaves out the object that is being destroyed, so the overlay is hidden at once when
    // that was the last hole.
    SetShown(!Holes().empty());
}

void Highlighter::UnhighlightAll() {
    for (const auto& hole : Holes()) {
        if (hole) hole->Owner().DestroyImmediate();
    }
    SetShown(false);
}

bool Highlighter::Raycast(Engine::Vector2 worldPoint) const {
    const auto isUnderPoint = [&](const auto& hole) { return hole->Owner().ContainsWorldPoint(worldPoint); };
    // A point over a hole is refused, which lets the touch go on to what lies beneath; elsewhere
    // the image's own test decides.
    return std::ranges::none_of(Holes(), isUnderPoint) && Image::Raycast(worldPoint);
}

void Highlighter::OnCreated() {
    Image::OnCreated();
    SetShown(false);
}

std::vector<Handle<CutOut>> Highlighter::Holes() const {
    auto holes = Owner().GetAllInChildren<CutOut>();
    // A cut-out on the overlay's own object is not a highlight, and destroying its owner would
    // destroy the overlay.
    std::erase_if(holes,
                  [&](const auto& hole) { return &hole->Owner() == &Owner() || hole->Owner().IsBeingDestroyed(); });
    return holes;
}

Handle<CutOut> Highlighter::HoleOf(const Handle<SceneObject>& target) const {
    for (const auto& hole : Holes()) {
        if (hole->fitTarget == target) return hole;
    }
    return {};
}

void Highlighter::SetShown(bool shown) {
    SetColor(shown ? Engine::Color::White() : Engine::Color::Clear());
    SetRaycastTarget(shown);
}

}  // namespace Vellamir::Common
