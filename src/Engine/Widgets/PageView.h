#pragma once

#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Shows the active children of `content` side by side, each filling the content's parent, and turns one page to a
/// swipe.
class PageView : public Component, public IDragHandler {
public:
    /// Makes `viewport` a masked view with an empty `content`.
    static PageView& AddTo(SceneObject& viewport);

    /// With the new page, as soon as the view sets out for it.
    Event<int> PageChanged;

    Handle<SceneObject> content;
    /// Optional: the `Toggle` of its child number `CurrentPage` is on, and the others' are off.
    Handle<SceneObject> pagination;

    int PageCount() const;
    /// From 0: the page shown, or the one it is sliding to.
    int CurrentPage() const { return page_; }

    /// Pages are clamped.
    void GoToPage(int page);
    void JumpToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }
    /// Takes in added and removed pages now, rather than later in the frame.
    void UpdateLayout();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    void OnDeactivated() override { draggedBy_.reset(); }

private:
    std::vector<SceneObject*> Pages() const;
    float PageWidth() const;
    /// The offset at which `page` is shown.
    float OffsetOf(int page) const { return static_cast<float>(page) * PageWidth(); }
    void UpdatePagination() const;

    int page_ = 0;
    /// How far the content has moved to the left.
    float offset_ = 0;
    std::optional<int> draggedBy_;
    float offsetAtDragStart_ = 0;
    float pulled_ = 0;
};

}  // namespace Vellamir::Engine
