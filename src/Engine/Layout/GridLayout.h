#pragma once

#include "Engine/Layout/LayoutGroup.h"

namespace Vellamir::Engine {

struct GridLayoutSettings {
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    /// 0 for as many as fit the width.
    int columns = 0;
    Margins padding;
    /// Where the block of cells sits in the group: an `Anchor`.
    Vector2 alignment = Anchor::Top;
};

/// Puts its children in equal cells, row by row from the top left:
/// `grid.Add<GridLayout>(GridLayout::Settings{.cellSize = {300, 340}, .spacing = {30, 30}, .columns = 3})`.
class GridLayout final : public LayoutGroup {
public:
    using Settings = GridLayoutSettings;

    explicit GridLayout(const Settings& settings = {}) : settings_(settings) {}

    const Settings& GetSettings() const { return settings_; }
    /// For a change on the spot, which is laid out afterwards: `grid.Edit().columns = 8`.
    Settings& Edit();

    void ApplyLayout(Axis axis) override;
    std::optional<float> PreferredSize(Axis axis) const override;

private:
    int Columns(int cells) const;
    float Extent(Axis axis, int cells, int columns) const;

    Settings settings_;
};

}  // namespace Vellamir::Engine
