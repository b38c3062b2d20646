#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

class Camera;

/// From back to front.
enum class SortingLayer { Default, Highlight };

/// Disabling it hides its subtree, which keeps running but takes no touches.
///
/// An outermost canvas, or one that overrides sorting, is drawn and touched by its layer and order before its place in
/// the hierarchy, and escapes the masks of its ancestors. What is under no canvas counts as `Default`, order 0.
class Canvas final : public Component {
public:
    bool overrideSorting = false;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Through which the 3D world is measured against this canvas; when empty, the main one.
    Handle<Camera> worldCamera;

    /// Sets all three.
    void OverrideSorting(int order, SortingLayer layer = SortingLayer::Default) {
        overrideSorting = true;
        sortingLayer = layer;
        sortingOrder = order;
    }
};

}  // namespace Vellamir::Engine
