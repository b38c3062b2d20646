/*
 * Shows a countdown as text and as a radial fill, and punches the clock icon at intervals once
 * enough of the time has passed. `Init` prepares for a new countdown by clearing the pose and the
 * record of the last bounce. `UpdateProgress` then draws each step and decides whether a bounce is
 * due.
 */
#include "WordSearch/UI/TopBar/TimerProgressView.h"

#include "Common/UI/Kit/Elements.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Text/Format.h"
#include "WordSearch/Audio/SoundsList.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void TimerProgressView::Init() {
    ResetIcon();
    playEveryBounceSound_ = true;
    lastBounceSecond_.reset();
}

void TimerProgressView::UpdateProgress(float ratioProgress, float remainingSeconds) {
    // 125.7 seconds become 125 and show as 2:05. A last step below zero, such as -0.2, would floor
    // to -1 and is held at 0.
    const int seconds = std::max(0, FloorToInt(remainingSeconds));
    timeText->SetText(Format(timeFormat, seconds / 60, seconds % 60));
    timeRadialFill->SetFillAmount(ratioProgress);

    // The remaining time falls, so the last value minus the present one is the time since that
    // bounce. With a gap of 2, a bounce at 11.5 allows the next at 9.5. With no bounce recorded,
    // one is due at once.
    const bool bounceIsDue = !lastBounceSecond_ || *lastBounceSecond_ - remainingSeconds >= delayBetweenBounces;
    if (ratioProgress >= ratioToMoveTimeIcon && bounceIsDue) {
        Bounce();
        lastBounceSecond_ = remainingSeconds;
    }
}

void TimerProgressView::StopEndTimerAnimation() {
    playEveryBounceSound_ = false;
    SoundsList::Instance().EndTimer->Play();
}

void TimerProgressView::Bounce() {
    if (playEveryBounceSound_) SoundsList::Instance().Pop01->Play();

    // A bounce may outlast the gap to the next, which must not take its half-way pose for the resting one.
    ResetIcon();
    const Tweens::Ring ring{.vibrato = timeIconTweenVibrato, .elasticity = 0};
    sequence_ =
        Tween::Sequence(*this)
            .Append(Tweens::PunchRotation(*timeIconBackground, timeIconPunchRotation, timeIconTweenDuration, ring))
            .Join(Tweens::PunchScale(*timeIconBackground, timeIconPunchScale, timeIconTweenDuration, ring));
}

void TimerProgressView::ResetIcon() {
    // Killed first, since a running tween would overwrite the pose set below.
    sequence_.Kill();
    timeIconBackground->SetScale(1);
    timeIconBackground->SetRotation(0);
}

TimerProgressView& AddTimerProgressView(SceneObject& parent, const Kit::Box& box) {
    SceneObject& pill = Kit::Shape(parent, "Clock", box, Style::Glass).Owner();
    auto& view = pill.Add<TimerProgressView>();
    view.timeIconPunchScale = {0.45F, 0.45F};
    view.timeIconTweenDuration = 1;
    view.timeIconTweenVibrato = 4;

    SceneObject& dial = Kit::Shape(pill, "Dial", Kit::At(Anchor::Left, {18, 0}, {56, 56}), Style::White).Owner();
    Kit::Shape(dial, "Crown", Kit::At(Anchor::Top, {0, 10}, {20, 8}), Style::White);
    // The crown and the fill are children of the dial, so they turn and scale with it.
    view.timeIconBackground = dial;
    view.timeRadialFill = Kit::Shape(dial, "Elapsed", Kit::Filling(Margins::All(6)), Style::Alert);
    view.timeRadialFill->SetFilled(FillMethod::Radial);
    view.timeRadialFill->SetFillAmount(0);
    view.timeText = Kit::Text(pill, "Time", Kit::Filling({.left = 78, .right = 16}), {.color = Style::White});
    return view;
}

}  // namespace Vellamir::WordSearch
