#pragma once

#include <optional>

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Engine {

/// A component with a say in the size that a layout group or a size fitter gives its object. Widths are settled first,
/// so a height may depend on the object's width. When an answer changes, call `Owner().InvalidateLayout()`.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Nothing means no opinion.
    virtual std::optional<float> PreferredSize(Axis axis) const = 0;
    /// How far a group that is short of room may shrink it.
    virtual std::optional<float> MinSize(Axis /*axis*/) const { return std::nullopt; }
    /// Its weight when a group shares out spare room.
    virtual std::optional<float> FlexibleSize(Axis /*axis*/) const { return std::nullopt; }
    /// On one object the highest priority that has an opinion wins, and among equals the largest size.
    virtual int LayoutPriority() const { return 0; }
};

/// What the enabled layout elements of an object ask for, together.
struct LayoutRequest {
    std::optional<float> preferred;
    float min = 0;
    float flexible = 0;

    static LayoutRequest Of(const SceneObject& object, Axis axis);
};

}  // namespace Vellamir::Engine
