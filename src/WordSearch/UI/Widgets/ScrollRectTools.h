#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Engine {
class ScrollView;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Geometry of scroll views, for callers that have no `Common::ScrollRectTools` component.
class ScrollRectTools {
public:
    /// The target's centre.
    static Engine::Vector2 GetWidgetWorldPoint(const Engine::SceneObject& target);
    /// The normalised position that brings the target's centre to the viewport's. An axis with nothing to scroll stays
    /// as it is.
    static Engine::Vector2 GetItemPosition(const Engine::SceneObject& target, const Engine::SceneObject& scrollRect,
                                           const Engine::SceneObject& viewport, const Engine::ScrollView& scrollView,
                                           const Engine::SceneObject& content);
    /// Zero for a target of scale 0.
    static Engine::Vector2 GetWorldPointInWidget(const Engine::SceneObject& target, Engine::Vector2 worldPoint);
    /// The target's pivot ratios, taken as a point of its parent.
    static Engine::Vector2 GetWidgetPivotWorldPoint(const Engine::SceneObject& target);
};

}  // namespace Vellamir::WordSearch
