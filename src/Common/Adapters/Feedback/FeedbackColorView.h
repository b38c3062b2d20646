#pragma once

#include "Common/UI/AssignedObject.h"
#include "Common/UI/Effects/IColorView.h"
#include "Engine/Animation/Feedback.h"
#include "Engine/Math/Gradient.h"

namespace Vellamir::Common::Feedback {

/// Animates the colour of an `IColorView`. A play during another, or without a view, does nothing.
class FeedbackColorView : public Engine::Feedback {
public:
    enum class Modes {
        /// Along `colorOverTime`.
        OverTime,
        /// From the view's colour to `toColor`.
        LerpTo,
        /// From `fromColor` to the colour that the view had at `toColorInitialization`.
        LerpFrom,
    };
    enum class ColorInitializationTime { ON_INITIALIZATION, ON_PLAY_FEEDBACK };

    /// An `IColorView`, used unless one has been set.
    AssignedObject colorViewObj;
    Modes mode = Modes::OverTime;
    float duration = 0.2F;
    Engine::Gradient colorOverTime;
    Engine::Color fromColor;
    Engine::Color toColor;
    ColorInitializationTime toColorInitialization = ColorInitializationTime::ON_INITIALIZATION;

    Engine::Handle<IColorView> ColorView() const { return colorView_ ? colorView_ : colorViewObj.As<IColorView>(); }
    /// Throws when it is empty.
    void SetColorView(Engine::Handle<IColorView> view);

    float FeedbackDuration() const override { return duration; }

protected:
    void CustomInitialization(Engine::SceneObject& owner) override;
    void CustomPlayFeedback(Engine::Vector2 position, float intensity) override;

    virtual Engine::Routine ColorSequence();
    /// `time` runs from 0 to 1.
    virtual void ApplyColorFromTime(float time);

private:
    bool TakesToColorAt(ColorInitializationTime moment) const;

    Engine::Handle<IColorView> colorView_;
    Engine::Routine sequence_;
};

}  // namespace Vellamir::Common::Feedback
