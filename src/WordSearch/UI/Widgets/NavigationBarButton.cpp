/*
 * Turns the horizontal position of a press into a segment number, after the base button has
 * handled the press.
 */
#include "WordSearch/UI/Widgets/NavigationBarButton.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void NavigationBarButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    const auto point = Owner().WorldToLocal(event.position);
    if (!point || nbSegments_ < 1 || !AcceptsInput()) return;

    const Rect area = Owner().LocalRect();
    const float along = InverseLerp(area.min.x, area.max.x, point->x);
    // With three segments, a press at half the width gives 1.5 and so segment 1. The right edge
    // gives 3, which the minimum brings back to 2.
    OnSegmentSelected.Raise(std::min(FloorToInt(along * static_cast<float>(nbSegments_)), nbSegments_ - 1));
}

}  // namespace Vellamir::WordSearch
