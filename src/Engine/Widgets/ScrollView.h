#pragma once

#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Lets the player drag, fling and wheel `content` about inside its parent, the viewport. Content smaller than the
/// viewport rests where its pivot says.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    enum class Movement {
        /// The content gives way beyond its ends and springs back.
        Elastic,
        Clamped,
        Unrestricted,
    };

    /// Makes `viewport` a masked view with an empty `content` that starts at the top (or the left), spans the other
    /// axis, and takes its length from the layout group that you add to it.
    static ScrollView& AddTo(SceneObject& viewport, Axis axis = Axis::Vertical);

    /// With the normalised position, in a frame in which it changed.
    Event<Vector2> Scrolled;

    Handle<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The share of its speed that a fling has left after a second.
    float decelerationRate = 0.1F;
    /// How far one notch of the wheel goes.
    float wheelStep = 160;

    /// (0, 0) shows the content's bottom-left and (1, 1) its top-right. An axis with nothing to scroll reads as its
    /// start: x 0, y 1.
    Vector2 NormalizedPosition() const;
    /// Stops any fling. A NaN leaves that axis alone.
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    /// How much larger the content is than the viewport; never negative.
    Vector2 ScrollableSize() const;
    bool IsDragging() const { return draggedBy_.has_value(); }
    void StopMovement();

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    SceneObject& Viewport() const { return *content->Parent(); }
    /// 1 on the axes that scroll, 0 on the others.
    Vector2 Axes() const { return {horizontal, vertical}; }
    /// The anchored positions that keep the content within its ends.
    Rect Limits() const;
    Vector2 Restricted(Vector2 position) const;
    void Glide(float seconds);

    std::optional<int> draggedBy_;
    /// Where the drag would have the content if nothing resisted it.
    Vector2 pulledTo_{};
    /// The distance dragged in this frame.
    Vector2 dragged_{};
    Vector2 velocity_{};
    /// What the wheel has asked for and the content has yet to travel.
    Vector2 wheelDebt_{};
    std::optional<Vector2> reportedPosition_;
};

}  // namespace Vellamir::Engine
