#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"

namespace Vellamir::Engine {

/// A graphic together with all that its ancestors decide for it. Drawing and touching both go by these, so they agree.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Affine toWorld;
    Rect rect;
    /// In the world.
    std::optional<Rect> mask;
    float alpha = 1;
    float grey = 0;
    bool touchable = true;

    bool underCanvas = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// Its place in the hierarchy.
    std::size_t sequence = 0;

    /// Every enabled graphic that no canvas hides, back to front. Valid until the next call, or change to the scene.
    static std::span<const PlacedGraphic> All();
};

/// Where an object stands among what is drawn: one that compares greater is drawn over it, and takes touches first.
/// It goes by the same rules as `PlacedGraphic`, whether the object is in sight or not.
struct DrawPlace {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// The sibling indices from the stage's root down to the object.
    std::vector<int> path;

    static DrawPlace Of(const SceneObject& object);
    auto operator<=>(const DrawPlace&) const = default;
};

}  // namespace Vellamir::Engine
