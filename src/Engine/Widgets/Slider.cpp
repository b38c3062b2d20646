/*
 * Turns a press or drag along the track into a value, and the value into anchors for the fill and
 * knob. Pointer input and range changes go through SetValue, which raises ValueChanged only when
 * the stored value differs.
 */
#include "Engine/Widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace Vellamir::Engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    // A narrower range can move the value: 0.8 in 0..1 becomes 0.5 in 0..0.5, and listeners hear
    // of it.
    SetValue(value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) ValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    // Rounding precedes the clamp, so the limits have the last word.
    value_ = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Follow(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    Follow(event);
}

void Slider::Follow(const PointerEvent& event) {
    if (!IsPressedBy(event)) return;
    const SceneObject& track = knob && knob->Parent() ? *knob->Parent() : Owner();
    const Rect rect = track.LocalRect();
    if (const auto point = track.WorldToLocal(event.position)) {
        // On a track from x -50 to 50 with range 0..10, a point at 25 gives ratio 0.75 and value
        // 7.5.
        SetValue(Lerp(min_, max_, InverseLerp(rect.min.x, rect.max.x, point->x)));
    }
}

void Slider::ShowValue() const {
    const float ratio = NormalizedValue();
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {ratio, fill->AnchorMax().y});
    if (knob) knob->SetAnchors({ratio, knob->AnchorMin().y}, {ratio, knob->AnchorMax().y});
}

}  // namespace Vellamir::Engine
