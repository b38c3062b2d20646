/*
 * Flows children into lines that break by width. The lines are not stored but rebuilt for each
 * question and each pass, so the vertical pass relies on the widths that the horizontal one has
 * set to break in the same places. The horizontal pass places items along their lines, and the
 * vertical one stacks the lines and centres items within them.
 */
#include "Engine/Layout/WrapLayout.h"

#include <algorithm>
#include <limits>

namespace Vellamir::Engine {
namespace {

/// Keeps rounding from breaking a line that fits exactly.
constexpr float Slack = 0.01F;

}  // namespace

WrapLayout::Settings& WrapLayout::Edit() {
    Owner().InvalidateLayout();
    return settings_;
}

std::vector<WrapLayout::Line> WrapLayout::BreakLines(Axis axis, float room) const {
    std::vector<Line> lines;
    for (SceneObject* child : ArrangedChildren()) {
        Vector2 size = child->Size();
        const LayoutRequest width = LayoutRequest::Of(*child, Axis::Horizontal);
        // A child that prefers more than the room is cut down to it, though not below its minimum,
        // so it can still stick out.
        if (width.preferred) size.x = std::max(width.min, std::min(*width.preferred, room));
        if (axis == Axis::Vertical) size.y = LayoutRequest::Of(*child, axis).preferred.value_or(size.y);

        // The child that opens a line goes on it however wide it is, so no line stays empty.
        if (lines.empty() || lines.back().size.x + settings_.spacing.x + size.x > room + Slack) lines.emplace_back();
        Line& line = lines.back();
        line.size.x += (line.items.empty() ? 0 : settings_.spacing.x) + size.x;
        line.size.y = std::max(line.size.y, size.y);
        line.items.push_back({child, size});
    }
    return lines;
}

float WrapLayout::Height(const std::vector<Line>& lines) const {
    // Starts at minus one gap because each line adds one: three lines of 20 with a spacing of 5
    // give -5 + 75 = 70.
    float height = lines.empty() ? 0 : -settings_.spacing.y;
    for (const Line& line : lines) height += line.size.y + settings_.spacing.y;
    return height;
}

std::optional<float> WrapLayout::PreferredSize(Axis axis) const {
    const float padding = Total(settings_.padding, axis);
    if (axis == Axis::Vertical)
        return Height(BreakLines(axis, InnerSize(Axis::Horizontal, settings_.padding))) + padding;
    // Endless room keeps the children on a single line, and its width is the answer.
    const std::vector<Line> unbroken = BreakLines(axis, std::numeric_limits<float>::infinity());
    return (unbroken.empty() ? 0 : unbroken.front().size.x) + padding;
}

void WrapLayout::ApplyLayout(Axis axis) {
    const float room = InnerSize(Axis::Horizontal, settings_.padding);
    const std::vector<Line> lines = BreakLines(axis, room);

    if (axis == Axis::Horizontal) {
        for (const Line& line : lines) {
            float left = Start(axis, settings_.padding, settings_.alignment, room - line.size.x);
            for (const Item& item : line.items) {
                PlaceChild(*item.child, axis, left, item.size.x);
                left += item.size.x + settings_.spacing.x;
            }
        }
        return;
    }

    float top = Start(axis, settings_.padding, settings_.alignment, InnerSize(axis, settings_.padding) - Height(lines));
    for (const Line& line : lines) {
        for (const Item& item : line.items) {
            PlaceChild(*item.child, axis, top + (line.size.y - item.size.y) / 2, item.size.y);
        }
        top += line.size.y + settings_.spacing.y;
    }
}

}  // namespace Vellamir::Engine
