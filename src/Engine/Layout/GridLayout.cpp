/*
 * Arranges children in equal cells, one axis per call. Measuring and placing both work out the
 * column count first and derive the rows from it, so with free columns the width must be settled
 * before heights are asked for.
 */
#include "Engine/Layout/GridLayout.h"

#include <algorithm>

namespace Vellamir::Engine {
namespace {

/// Keeps rounding from costing a column that fits exactly.
constexpr float Slack = 0.01F;

}  // namespace

GridLayout::Settings& GridLayout::Edit() {
    Owner().InvalidateLayout();
    return settings_;
}

int GridLayout::Columns(int cells) const {
    if (settings_.columns > 0) return settings_.columns;
    // Adding one gap to the room makes up for the last column having none after it: 430 wide with
    // cells of 100 and gaps of 10 gives 440.01 / 110, so 4 columns. The lower bound of 1 keeps the
    // divisions by the column count valid.
    const float room = InnerSize(Axis::Horizontal, settings_.padding) + settings_.spacing.x + Slack;
    return std::clamp(FloorToInt(room / (settings_.cellSize.x + settings_.spacing.x)), 1, std::max(cells, 1));
}

float GridLayout::Extent(Axis axis, int cells, int columns) const {
    const int index = static_cast<int>(axis);
    // Rows round up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const int count = axis == Axis::Horizontal ? std::min(cells, columns) : (cells + columns - 1) / columns;
    // Without cells the formula below would give minus one gap.
    if (count == 0) return 0;
    return static_cast<float>(count) * (settings_.cellSize[index] + settings_.spacing[index]) -
           settings_.spacing[index];
}

std::optional<float> GridLayout::PreferredSize(Axis axis) const {
    const int cells = static_cast<int>(ArrangedChildren().size());
    // With free columns the width is what decides them: the grid would like them all on one row.
    const int columns = axis == Axis::Horizontal && settings_.columns <= 0 ? std::max(cells, 1) : Columns(cells);
    return Extent(axis, cells, columns) + Total(settings_.padding, axis);
}

void GridLayout::ApplyLayout(Axis axis) {
    const std::vector<SceneObject*> children = ArrangedChildren();
    const int cells = static_cast<int>(children.size());
    const int columns = Columns(cells);
    const float spare = InnerSize(axis, settings_.padding) - Extent(axis, cells, columns);
    const float start = Start(axis, settings_.padding, settings_.alignment, spare);
    const float size = settings_.cellSize[static_cast<int>(axis)];
    const float pitch = size + settings_.spacing[static_cast<int>(axis)];

    for (int cell = 0; SceneObject * child : children) {
        const int place = axis == Axis::Horizontal ? cell % columns : cell / columns;
        PlaceChild(*child, axis, start + static_cast<float>(place) * pitch, size);
        ++cell;
    }
}

}  // namespace Vellamir::Engine
