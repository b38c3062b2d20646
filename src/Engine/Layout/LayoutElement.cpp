/*
 * Answers layout questions from sizes set by hand, where an unset one means no opinion and leaves
 * the question to elements of lower priority.
 */
#include "Engine/Layout/LayoutElement.h"

namespace Vellamir::Engine {

LayoutElement& LayoutElement::Fix(SceneObject& object, Vector2 size) {
    auto& element = object.GetOrAdd<LayoutElement>();
    object.SetSize(size);
    // Replaces the settings as a whole, which also clears flexible sizes and `ignoreLayout`. The
    // minimum equals the preferred size so that a group short of room does not shrink the object.
    element.Edit() = {.preferredWidth = size.x, .preferredHeight = size.y, .minWidth = size.x, .minHeight = size.y};
    return element;
}

LayoutElement& LayoutElement::Ignore(SceneObject& object) {
    auto& element = object.GetOrAdd<LayoutElement>();
    element.Edit().ignoreLayout = true;
    return element;
}

LayoutElement::Settings& LayoutElement::Edit() {
    // Runs once per call: a later write through a kept reference does not invalidate again.
    Owner().InvalidateLayout();
    return settings_;
}

std::optional<float> LayoutElement::PreferredSize(Axis axis) const {
    return axis == Axis::Horizontal ? settings_.preferredWidth : settings_.preferredHeight;
}

std::optional<float> LayoutElement::MinSize(Axis axis) const {
    return axis == Axis::Horizontal ? settings_.minWidth : settings_.minHeight;
}

std::optional<float> LayoutElement::FlexibleSize(Axis axis) const {
    return axis == Axis::Horizontal ? settings_.flexibleWidth : settings_.flexibleHeight;
}

}  // namespace Vellamir::Engine
