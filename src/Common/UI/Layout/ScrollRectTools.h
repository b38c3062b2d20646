#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Widgets/ScrollView.h"

namespace Vellamir::Common {

/// Beside a `ScrollView`: brings an item into view, and reports drags.
class ScrollRectTools final : public Engine::Component, public Engine::IDragHandler {
public:
    enum class Direction { Left, Right, None };
    enum class Position { Center, Top };

    Engine::Event<> OnDragBegin;
    /// Once a drag: at its end, or at its first sideways step beyond `maxDeltaToDrag`.
    Engine::Event<> OnDragEnded;

    bool isScrolling = false;
    /// Which way the view was last dragged by more than `minDeltaToDrag`.
    Direction currentDirection = Direction::None;
    /// The point of an item that is brought onto the same point of the mask.
    Position wantedPosition = Position::Center;
    float minDeltaToDrag = 6;
    float maxDeltaToDrag = 10;
    /// What clips the view; unless set, the first mask on this object or below.
    Engine::Handle<Engine::SceneObject> maskTransform;

    /// Looks for the mask, if there is none.
    void Reset();

    void CenterOnItem(const Engine::SceneObject& target);
    /// Vertically only, over `speed` seconds.
    void CenterProgressivelyOnItem(Engine::SceneObject& target, float speed);
    /// The normalised position that shows `target`. An axis with nothing to scroll stays as it is.
    Engine::Vector2 GetItemPosition(const Engine::SceneObject& target) const;

    Engine::Vector2 GetWidgetWorldPoint(const Engine::SceneObject& target) const;
    /// Zero for a target of scale 0.
    static Engine::Vector2 GetWorldPointInWidget(const Engine::SceneObject& target, Engine::Vector2 worldPoint);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override { Reset(); }
    Engine::ScrollView& View() const { return *Get<Engine::ScrollView>(); }
    void EndScrolling();

    Engine::Tween centering_;
};

}  // namespace Vellamir::Common
