#pragma once

#include "Engine/Widgets/Selectable.h"

namespace Vellamir::Engine {

/// A value in a range, set by pressing or dragging from left to right. It starts at 0 in 0..1.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> ValueChanged;
    /// Optional: stretched from its parent's left edge to the value.
    Handle<SceneObject> fill;
    /// Optional: anchored at the value across its parent, which is then the track. Without one the slider itself is.
    Handle<SceneObject> knob;
    bool wholeNumbers = false;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// Brings the value into it. A `max` below `min` counts as `min`.
    void SetRange(float min, float max);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 to 1.
    float NormalizedValue() const { return InverseLerp(min_, max_, value_); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreated() override { ShowValue(); }

private:
    void Follow(const PointerEvent& event);
    void ShowValue() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace Vellamir::Engine
