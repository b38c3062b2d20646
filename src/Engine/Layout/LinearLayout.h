#pragma once

#include "Engine/Layout/LayoutGroup.h"

namespace Vellamir::Engine {

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
    /// A child with a preferred size (a label, a sprite, a group, a `LayoutElement`) gets it, or less when room is
    /// short, and a flexible one shares the spare room. Any other keeps its own size.
    Preferred,
    /// Every child keeps its own size.
    Own,
    /// The children fill the group: across it each takes all the room, along it they share the spare room.
    Fill,
};

struct LinearLayoutSettings {
    float spacing = 0;
    Margins padding;
    /// Where the children sit when they do not fill the group: an `Anchor`.
    Vector2 alignment = Anchor::Center;
    ChildSize childWidth = ChildSize::Preferred;
    ChildSize childHeight = ChildSize::Preferred;
    /// The last child comes first.
    bool reverse = false;
};

/// Lines its children up along one axis.
class LinearLayout : public LayoutGroup {
public:
    using Settings = LinearLayoutSettings;

    const Settings& GetSettings() const { return settings_; }
    /// For a change on the spot, which is laid out afterwards: `row.Edit().padding.left = -15`.
    Settings& Edit();

    void ApplyLayout(Axis axis) override;
    std::optional<float> PreferredSize(Axis axis) const override;

protected:
    LinearLayout(Axis direction, const Settings& settings) : direction_(direction), settings_(settings) {}

private:
    struct Slot {
        SceneObject* child;
        float min;
        float preferred;
        float flexible;
    };

    std::vector<Slot> Measure(Axis axis) const;
    float Gaps(std::size_t children) const;
    void ArrangeAlong(const std::vector<Slot>& slots) const;
    void ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const;

    Axis direction_;
    Settings settings_;
};

/// A row, left to right: `row.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = 24})`.
class HorizontalLayout final : public LinearLayout {
public:
    explicit HorizontalLayout(const Settings& settings = {}) : LinearLayout(Axis::Horizontal, settings) {}
};

/// A column, top to bottom: `column.Add<VerticalLayout>(VerticalLayout::Settings{.spacing = 24})`.
class VerticalLayout final : public LinearLayout {
public:
    explicit VerticalLayout(const Settings& settings = {}) : LinearLayout(Axis::Vertical, settings) {}
};

}  // namespace Vellamir::Engine
