/*
 * Slides a row of equally wide pages by shifting their parent by `offset_`. GoToPage only sets the
 * target page; OnLateFrame eases the offset towards it unless a drag holds the view, then lays
 * everything out again. The pages are read from the children at each use, so no list can go stale.
 * One pointer at a time owns the drag, and the others are ignored.
 */
#include "Engine/Widgets/PageView.h"

#include <algorithm>
#include <utility>

#include "Engine/Device/Application.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Widgets/Motion.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/TouchArea.h"

namespace Vellamir::Engine {
namespace {

/// Per second.
constexpr float SlideRate = 14;
/// The share of a page's width that a swipe must cover to turn it.
constexpr float TurnRatio = 0.12F;

std::vector<SceneObject*> StayingChildren(const SceneObject& parent) {
    std::vector<SceneObject*> children;
    for (const auto& child : parent.Children()) {
        if (child->IsActive() && !child->IsBeingDestroyed()) children.push_back(child.get());
    }
    return children;
}

}  // namespace

PageView& PageView::AddTo(SceneObject& viewport) {
    if (!viewport.Peek<Graphic>()) viewport.Add<TouchArea>();
    viewport.Peek<Graphic>()->SetRaycastTarget(true);
    viewport.GetOrAdd<RectMask>();
    auto& view = viewport.Add<PageView>();
    view.content = viewport.AddChild("Pages").Stretch();
    return view;
}

std::vector<SceneObject*> PageView::Pages() const {
    return content ? StayingChildren(*content) : std::vector<SceneObject*>();
}

int PageView::PageCount() const {
    return static_cast<int>(Pages().size());
}

float PageView::PageWidth() const {
    return content ? content->Parent()->Size().x : 0;
}

void PageView::GoToPage(int page) {
    // With no pages the inner minimum is -1, and the outer maximum makes it 0.
    page = std::max(std::min(page, PageCount() - 1), 0);
    // Stores the page before the event, so subscribers already see it in CurrentPage.
    if (std::exchange(page_, page) == page) return;
    Application::KeepAwake();
    UpdatePagination();
    PageChanged.Raise(page);
}

void PageView::JumpToPage(int page) {
    GoToPage(page);
    draggedBy_.reset();
    // Uses `page_`, which GoToPage has clamped, rather than the argument.
    offset_ = OffsetOf(page_);
    UpdateLayout();
}

void PageView::UpdateLayout() {
    if (!content || content->IsBeingDestroyed()) return;
    const auto fill = [](SceneObject& object, float column, float shift) {
        // Anchors are shares of the parent, so page 2 spans 2 to 3 widths, and pages follow a
        // resize by themselves.
        object.SetAnchors({column, 0}, {column + 1, 1});
        object.SetSizeDelta({});
        object.SetAnchoredPosition({shift, 0});
    };
    fill(*content, 0, -offset_);
    for (float column = 0; SceneObject * page : Pages()) fill(*page, column++, 0);
    UpdatePagination();
    // Clamps again: if removed pages leave `page_` past the end, this moves to the last page and
    // raises PageChanged.
    GoToPage(page_);
}

void PageView::UpdatePagination() const {
    if (!pagination) return;
    for (int index = 0; SceneObject * dot : StayingChildren(*pagination)) {
        if (auto* toggle = dot->Peek<Toggle>()) toggle->SetIsOn(index == page_);
        // A child without a Toggle still takes up a number.
        ++index;
    }
}

void PageView::OnBeginDrag(const PointerEvent& event) {
    if (draggedBy_ || PageCount() == 0) return;
    draggedBy_ = event.pointerId;
    offsetAtDragStart_ = offset_;
    pulled_ = 0;
}

void PageView::OnDrag(const PointerEvent& event) {
    if (draggedBy_ != event.pointerId || PageCount() == 0) return;
    pulled_ -= Motion::LocalDelta(*content, event).x;
    // Starts from the raw pull, not from the offset shown, so that resistance is not applied
    // twice. With three pages of 100, a wanted 250 is 50 past the end and shows as 220.
    const float wanted = offsetAtDragStart_ + pulled_;
    const float allowed = std::max(std::min(wanted, OffsetOf(PageCount() - 1)), 0.0F);
    offset_ = allowed + Motion::Resisted(wanted - allowed, PageWidth());
}

void PageView::OnEndDrag(const PointerEvent& event) {
    if (draggedBy_ != event.pointerId) return;
    draggedBy_.reset();
    // Turns one page at most, however long the swipe. At a width of 300 the pull must exceed 36;
    // after a shorter one `page_` stays, and OnLateFrame slides back.
    if (!event.cancelled && std::abs(pulled_) > PageWidth() * TurnRatio) GoToPage(page_ + (pulled_ > 0 ? 1 : -1));
}

void PageView::OnLateFrame() {
    // The exact comparison works because Approach ends on the target itself.
    if (!draggedBy_ && offset_ != OffsetOf(page_)) {
        offset_ = Motion::Approach(offset_, OffsetOf(page_), SlideRate, Motion::Delta());
        Application::KeepAwake();
    }
    UpdateLayout();
}

}  // namespace Vellamir::Engine
