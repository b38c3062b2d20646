/*
 * Runs a colour over time on a view. A play first fixes the end colours that its mode needs, then
 * starts a routine that writes one colour per frame until the duration is used up. The running
 * routine is also the guard against overlapping plays.
 */
#include "Common/Adapters/Feedback/FeedbackColorView.h"

#include <utility>

#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Format.h"

namespace Vellamir::Common::Feedback {

void FeedbackColorView::SetColorView(Engine::Handle<IColorView> view) {
    if (!view) throw Engine::ArgumentNullError("ColorView");
    colorView_ = std::move(view);
}

bool FeedbackColorView::TakesToColorAt(ColorInitializationTime moment) const {
    return mode == Modes::LerpFrom && toColorInitialization == moment;
}

void FeedbackColorView::CustomInitialization(Engine::SceneObject& /*owner*/) {
    if (ColorView() && TakesToColorAt(ColorInitializationTime::ON_INITIALIZATION)) toColor = ColorView()->Color();
}

void FeedbackColorView::CustomPlayFeedback(Engine::Vector2 /*position*/, float /*intensity*/) {
    const auto view = ColorView();
    if (!view || sequence_.IsRunning()) return;
    // The view's own colour must be read before the next lines overwrite it with fromColor;
    // otherwise the blend would end where it began.
    if (TakesToColorAt(ColorInitializationTime::ON_PLAY_FEEDBACK)) toColor = view->Color();
    if (mode == Modes::LerpTo) fromColor = view->Color();
    if (mode == Modes::LerpFrom) view->SetColor(fromColor);
    sequence_ = ColorSequence();
}

Engine::Routine FeedbackColorView::ColorSequence() {
    // With a duration of 0.2 and frames of 0.08, the ratios are 0, 0.4 and 0.8; the next step,
    // 0.24, ends the loop. A duration of 0 skips the loop, and so the division.
    float journey = reversed ? FeedbackDuration() : 0;
    while (journey >= 0 && journey <= FeedbackDuration() && FeedbackDuration() > 0) {
        ApplyColorFromTime(journey / FeedbackDuration());
        journey += reversed ? -FeedbackDeltaTime() : FeedbackDeltaTime();
        co_await Engine::NextFrame();
    }
    // Frames rarely land on the end exactly, so the final colour is written separately.
    ApplyColorFromTime(FinalNormalizedTime());
}

void FeedbackColorView::ApplyColorFromTime(float time) {
    const auto view = ColorView();
    if (!view) return;
    switch (mode) {
        case Modes::OverTime: return view->SetColor(colorOverTime.Evaluate(time));
        case Modes::LerpTo:
        case Modes::LerpFrom: return view->SetColor(Engine::Lerp(fromColor, toColor, time));
    }
    throw Engine::Error(Engine::Format("Unhanled state {0}", mode));
}

}  // namespace Vellamir::Common::Feedback
