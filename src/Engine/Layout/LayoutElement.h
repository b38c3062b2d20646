#pragma once

#include <optional>

#include "Engine/Layout/ILayoutElement.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

struct LayoutElementSettings {
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> flexibleWidth;
    std::optional<float> flexibleHeight;
    /// The parent's group neither places the object nor leaves room for it.
    bool ignoreLayout = false;
};

/// Overrides what its object asks of a layout:
/// `row.Add<LayoutElement>(LayoutElement::Settings{.preferredHeight = 120, .flexibleWidth = 1})`.
class LayoutElement final : public Component, public ILayoutElement {
public:
    using Settings = LayoutElementSettings;

    explicit LayoutElement(const Settings& settings = {}) : settings_(settings) {}

    /// Makes `object` ask for exactly `size`, whatever its label or its own group would prefer.
    static LayoutElement& Fix(SceneObject& object, Vector2 size);
    /// Takes `object` out of its parent's group.
    static LayoutElement& Ignore(SceneObject& object);

    const Settings& GetSettings() const { return settings_; }
    /// For a change on the spot, which is laid out afterwards: `element.Edit().preferredWidth = 80`.
    Settings& Edit();

    std::optional<float> PreferredSize(Axis axis) const override;
    std::optional<float> MinSize(Axis axis) const override;
    std::optional<float> FlexibleSize(Axis axis) const override;
    int LayoutPriority() const override { return 1; }

private:
    Settings settings_;
};

}  // namespace Vellamir::Engine
