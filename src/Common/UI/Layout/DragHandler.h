#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

class DragHandler;
using DragHandlerEventHandler = Engine::Event<DragHandler&>;

/// Lets the player drag its object about in its parent. It needs a parent, and a canvas above.
class DragHandler final : public Engine::Component, public Engine::IDragHandler {
public:
    DragHandlerEventHandler OnDragBegun;
    DragHandlerEventHandler OnDraging;
    DragHandlerEventHandler OnDragEnded;

    bool lockVertical = false;
    bool lockHorizontal = false;

    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void Follow(const Engine::PointerEvent& event);

    /// From the pointer to the anchored position.
    Engine::Vector2 offset_{};
    Engine::Vector2 originalAnchoredPosition_{};
    bool dragging_ = false;
};

}  // namespace Vellamir::Common
