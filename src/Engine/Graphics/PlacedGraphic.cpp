/*
 * Walks the stage depth first and works out, for the graphics it meets, the transform, order,
 * alpha, greyness, touchability and mask that their ancestors impose. `All` flushes the layout
 * first, because the walk reads rectangles, then refills and sorts one list kept for the run.
 * `Visit` takes the inherited state by value, so what one child changes never reaches its
 * siblings. `DrawPlace::Of` applies the same canvas rules to a single object, so the two must
 * change together.
 */
#include "Engine/Graphics/PlacedGraphic.h"

#include <tuple>

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/CutOut.h"
#include "Engine/Graphics/Greyscale.h"
#include "Engine/Graphics/Raycaster.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Scene/Layout.h"
#include "Engine/Scene/Stage.h"

namespace Vellamir::Engine {
namespace {

struct State {
    std::vector<PlacedGraphic> placed;
};

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.Peek<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Applies the components that hold for a whole subtree. False when they hide it.
bool Inherit(const SceneObject& object, PlacedGraphic& placed) {
    if (const auto* canvas = object.Peek<Canvas>()) {
        if (!canvas->IsEnabled()) return false;
        // A nested canvas without `overrideSorting` keeps the outer layer and order. One that sets
        // its own also drops the mask gathered so far, so masks above it no longer clip its
        // subtree.
        if (canvas->overrideSorting || !placed.underCanvas) {
            placed.layer = canvas->sortingLayer;
            placed.order = canvas->sortingOrder;
            placed.mask.reset();
        }
        placed.underCanvas = true;
    }
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        // Alphas multiply, so 0.5 within 0.5 gives 0.25, while greyness takes the stronger value
        // and touchability, once lost, stays lost further down.
        placed.alpha *= group->Alpha();
        placed.touchable &= group->BlocksRaycasts();
    }
    if (const auto* raycaster = object.Peek<Raycaster>()) placed.touchable &= raycaster->IsEnabled();
    if (const auto* greyscale = Enabled<Greyscale>(object)) placed.grey = std::max(placed.grey, greyscale->Factor());
    return true;
}

void AddGraphic(SceneObject& object, const PlacedGraphic& inherited, std::vector<PlacedGraphic>& all) {
    auto* graphic = object.Peek<Graphic>();
    if (!graphic || !graphic->IsActiveAndEnabled() || Enabled<CutOut>(object)) return;
    PlacedGraphic& placed = all.emplace_back(inherited);
    placed.graphic = graphic;
    placed.object = &object;
    // Counts from 1 in visiting order and is unique, so the unstable sort in `All` has no ties to
    // shuffle.
    placed.sequence = all.size();
    if (graphic->CoversWindow()) {
        placed.toWorld = {};
        placed.rect = Screen::VisibleRect();
        placed.mask.reset();
    } else {
        placed.rect = object.LocalRect();
        if (graphic->IgnoresMasks()) placed.mask.reset();
    }
}

void Visit(SceneObject& object, PlacedGraphic placed, std::vector<PlacedGraphic>& all) {
    if (!object.IsActive()) return;
    placed.toWorld = placed.toWorld * object.LocalToParent();
    if (!object.Components().empty()) {
        if (!Inherit(object, placed)) return;
        AddGraphic(object, placed, all);
        // Comes after `AddGraphic`, so a mask clips the children but not the graphic on its own
        // object.
        if (const auto* mask = Enabled<RectMask>(object)) {
            Rect rect = object.LocalRect();
            rect.min += Vector2(mask->padding.left, mask->padding.bottom);
            rect.max -= Vector2(mask->padding.right, mask->padding.top);
            const Rect bounds = rect.IsEmpty() ? Rect{} : placed.toWorld.Bounds(rect);
            placed.mask = placed.mask ? placed.mask->Intersection(bounds) : bounds;
        }
    }
    for (const auto& child : object.Children()) Visit(*child, placed, all);
}

}  // namespace

std::span<const PlacedGraphic> PlacedGraphic::All() {
    Layout::Flush();
    auto& all = PerRun<State>().placed;
    all.clear();
    for (const auto& root : Stage::Current().Roots()) Visit(*root, {}, all);

    const auto isBehind = [](const PlacedGraphic& a, const PlacedGraphic& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    };
    if (!std::ranges::is_sorted(all, isBehind)) std::ranges::sort(all, isBehind);
    return all;
}

DrawPlace DrawPlace::Of(const SceneObject& object) {
    std::vector<const SceneObject*> line;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) line.push_back(at);

    DrawPlace place;
    bool underCanvas = false;
    for (auto at = line.rbegin(); at != line.rend(); ++at) {
        // The walk runs from the root down, and paths compare element by element: {0, 2} is less
        // than {0, 2, 0}, which is less than {0, 3}, so children stand over their parent and later
        // siblings over both.
        place.path.push_back((*at)->SiblingIndex());
        const auto* canvas = (*at)->Peek<Canvas>();
        if (!canvas) continue;
        if (canvas->overrideSorting || !underCanvas) {
            place.layer = canvas->sortingLayer;
            place.order = canvas->sortingOrder;
        }
        underCanvas = true;
    }
    return place;
}

}  // namespace Vellamir::Engine
