#pragma once

#include "Engine/Layout/LayoutGroup.h"

namespace Vellamir::Engine {

struct WrapLayoutSettings {
    /// Between neighbours, and between lines.
    Vector2 spacing{};
    Margins padding;
    /// Where each line sits across the group, and the block of lines down it: an `Anchor`.
    Vector2 alignment = Anchor::Top;
};

/// Sets its children like words, left to right, starting a new line when one is full. Each has its preferred size, or
/// else keeps its own, and is centred on its line.
class WrapLayout final : public LayoutGroup {
public:
    using Settings = WrapLayoutSettings;

    explicit WrapLayout(const Settings& settings = {}) : settings_(settings) {}

    const Settings& GetSettings() const { return settings_; }
    /// For a change on the spot, which is laid out afterwards.
    Settings& Edit();

    void ApplyLayout(Axis axis) override;
    std::optional<float> PreferredSize(Axis axis) const override;

private:
    struct Item {
        SceneObject* child;
        Vector2 size;
    };
    struct Line {
        std::vector<Item> items;
        Vector2 size{};
    };

    /// Heights are only measured for the vertical axis.
    std::vector<Line> BreakLines(Axis axis, float room) const;
    float Height(const std::vector<Line>& lines) const;

    Settings settings_;
};

}  // namespace Vellamir::Engine
