/*
 * Sizes and places children in a row or a column. Each pass first measures the children afresh
 * into slots of minimum, preferred and flexible size, and the preferred size of the group comes
 * from the same slots. Along the line the children compete for room, while across it each is sized
 * by itself.
 */
#include "Engine/Layout/LinearLayout.h"

#include <algorithm>

namespace Vellamir::Engine {

LinearLayout::Settings& LinearLayout::Edit() {
    Owner().InvalidateLayout();
    return settings_;
}

std::vector<LinearLayout::Slot> LinearLayout::Measure(Axis axis) const {
    const ChildSize mode = axis == Axis::Horizontal ? settings_.childWidth : settings_.childHeight;
    std::vector<Slot> slots;
    for (SceneObject* child : ArrangedChildren()) {
        const LayoutRequest request = mode == ChildSize::Own ? LayoutRequest{} : LayoutRequest::Of(*child, axis);
        // `Fill` gives a weight of 1 to a child that has none, and keeps a positive weight of its
        // own.
        const float flexible = mode == ChildSize::Fill && request.flexible <= 0 ? 1 : request.flexible;
        if (request.preferred || flexible > 0) {
            // A size that this group sets must not feed back into the next pass.
            slots.push_back({child, request.min, request.preferred.value_or(request.min), flexible});
        } else {
            // With minimum and preferred size equal, a child that keeps its own size is not shrunk
            // when room is short.
            const float own = std::max(SizeOf(*child, axis), request.min);
            slots.push_back({child, own, own, 0});
        }
    }
    if (settings_.reverse) std::ranges::reverse(slots);
    return slots;
}

float LinearLayout::Gaps(std::size_t children) const {
    // The count is unsigned, so 0 - 1 would wrap round to a huge number.
    return children == 0 ? 0 : settings_.spacing * static_cast<float>(children - 1);
}

std::optional<float> LinearLayout::PreferredSize(Axis axis) const {
    const std::vector<Slot> slots = Measure(axis);
    const bool along = axis == direction_;
    float size = along ? Gaps(slots.size()) : 0;
    for (const Slot& slot : slots) size = along ? size + slot.preferred : std::max(size, slot.preferred);
    return size + Total(settings_.padding, axis);
}

void LinearLayout::ApplyLayout(Axis axis) {
    if (axis == direction_) {
        ArrangeAlong(Measure(axis));
    } else {
        ArrangeAcross(Measure(axis), axis);
    }
}

void LinearLayout::ArrangeAlong(const std::vector<Slot>& slots) const {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    for (const Slot& slot : slots) {
        min += slot.min;
        preferred += slot.preferred;
        flexible += slot.flexible;
    }

    const float room = InnerSize(direction_, settings_.padding) - Gaps(slots.size());
    // The fraction of the way from minimum to preferred size that all children get: totals of 100
    // and 300 with room for 200 give 0.5.
    const float granted = room >= preferred ? 1 : InverseLerp(min, preferred, room);
    // Spare room is split by weight: 90 left over for weights 1 and 2 gives them 30 and 60.
    const float share = flexible > 0 ? std::max(room - preferred, 0.0F) / flexible : 0;
    const float used = Lerp(min, preferred, granted) + share * flexible;

    float start = Start(direction_, settings_.padding, settings_.alignment, room - used);
    for (const Slot& slot : slots) {
        const float size = Lerp(slot.min, slot.preferred, granted) + share * slot.flexible;
        PlaceChild(*slot.child, direction_, start, size);
        start += size + settings_.spacing;
    }
}

void LinearLayout::ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const {
    const float room = InnerSize(axis, settings_.padding);
    for (const Slot& slot : slots) {
        // Across the line a positive weight means taking all the room, whatever its amount. The
        // minimum wins even where it is larger than the room.
        const float size = std::max(slot.min, slot.flexible > 0 ? room : std::min(slot.preferred, room));
        PlaceChild(*slot.child, axis, Start(axis, settings_.padding, settings_.alignment, room - size), size);
    }
}

}  // namespace Vellamir::Engine
