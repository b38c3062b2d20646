/*
 * Works out where a scroll view must stand to centre an item, without keeping any state.
 * `GetItemPosition` brings both centres into the space of the scroll rectangle, then turns the
 * distance between them into a share of the length that can scroll.
 */
#include "WordSearch/UI/Widgets/ScrollRectTools.h"

#include "Common/UI/Layout/ScrollRectTools.h"

namespace Vellamir::WordSearch {

using namespace Engine;

Vector2 ScrollRectTools::GetWidgetWorldPoint(const SceneObject& target) {
    return target.WorldBounds().Center();
}

Vector2 ScrollRectTools::GetItemPosition(const SceneObject& target, const SceneObject& scrollRect,
                                         const SceneObject& viewport, const ScrollView& scrollView,
                                         const SceneObject& content) {
    const Vector2 distance = GetWorldPointInWidget(scrollRect, GetWidgetWorldPoint(viewport)) -
                             GetWorldPointInWidget(scrollRect, GetWidgetWorldPoint(target));
    const Vector2 travel = content.Size() - scrollRect.Size();

    Vector2 position = scrollView.NormalizedPosition();
    // With content 1000 wide in a rectangle of 600, the travel is 400. A target 100 to the right
    // of the centre has a distance of -100, so the position rises by 0.25.
    if (scrollView.horizontal && travel.x != 0) position.x -= distance.x / travel.x;
    if (scrollView.vertical && travel.y != 0) position.y -= distance.y / travel.y;
    // The clamp stops items near either end at the edge instead of centring them.
    return scrollView.movement == ScrollView::Movement::Unrestricted ? position : glm::clamp(position, 0.0F, 1.0F);
}

Vector2 ScrollRectTools::GetWorldPointInWidget(const SceneObject& target, Vector2 worldPoint) {
    return Common::ScrollRectTools::GetWorldPointInWidget(target, worldPoint);
}

Vector2 ScrollRectTools::GetWidgetPivotWorldPoint(const SceneObject& target) {
    // The parent is used unchecked, so the target must have one.
    return target.Parent()->LocalToWorld().Point(target.Pivot());
}

}  // namespace Vellamir::WordSearch
