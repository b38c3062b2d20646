/*
 * Sets the width of a fill from a progress value. `SetProgress` leaves its value in
 * `waitingProgress_`, from which `OnFrame` passes it to a routine that applies it at the end of
 * the frame. `SetProgressAnimated` shows the start at once and lets `Grow` move the width frame by
 * frame. The progress shown is not stored: `GetProgress` works it out from the width of the bar.
 */
#include "WordSearch/UI/Widgets/ProgressBar.h"

#include <utility>

#include "Common/UI/Kit/Elements.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/ReferenceFrames.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

float ProgressBar::GetBarWidth(float progress) const {
    // With a track of 460 and a `minSize` of 60, a progress of 0.5 gives 260.
    return LerpUnclamped(minSize, barFillArea->Size().x, progress);
}

float ProgressBar::GetProgress() const {
    const float travel = barFillArea->Size().x - minSize;
    // Without any travel the division would be by zero, so the bar counts as full.
    return travel == 0 ? 1 : (bar->Size().x - minSize) / travel;
}

void ProgressBar::SetProgress(float progress) {
    waitingProgress_ = progress;
    // While the object is inactive the value waits, and a later call replaces it.
    if (Owner().IsActiveInScene()) OnFrame();
}

void ProgressBar::SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay,
                                      Common::SoundRef sound, std::function<void()> onComplete) {
    if (!bar->IsActiveInScene()) return;
    Show(fromProgress);
    Grow(fromProgress, toProgress, animDuration, startDelay, std::move(sound), std::move(onComplete));
}

void ProgressBar::OnFrame() {
    // The exchange empties the field, so a value is applied once and not again in every frame.
    if (const auto progress = std::exchange(waitingProgress_, std::nullopt)) ShowAtEndOfFrame(*progress);
}

void ProgressBar::Show(float progress) {
    bar->SetSize(Axis::Horizontal, GetBarWidth(progress));
}

Routine ProgressBar::ShowAtEndOfFrame(float progress) {
    co_await EndOfFrame();
    // The track is measured after the wait, so its size at the end of the frame counts.
    Show(progress);
}

Routine ProgressBar::Grow(float from, float to, float duration, float delay, Common::SoundRef sound,
                          std::function<void()> onComplete) {
    if (delay > 0) co_await WaitSeconds(delay);
    if (from < to && sound) sound->Play();
    // A target that is not above the start gets no sound and no growth: the bar jumps to it, and
    // the callback still runs.
    if (from < to && duration > 0) {
        // The step for a sixtieth of a second. From 0 to 1 with a duration of 1 it is 0.02, so the
        // growth takes about 50 sixtieths, or 0.83 seconds.
        const float step = (to - from) * FixedStep / duration;
        for (float progress = GetProgress() + step; progress < to; progress += step * ReferenceFrames()) {
            Show(progress);
            co_await NextFrame();
        }
    }
    // The loop ends without showing `to` itself.
    Show(to);
    if (onComplete) onComplete();
}

ProgressBar& AddProgressBar(SceneObject& parent, std::string name, const Kit::Box& box, Color color) {
    SceneObject& track = Kit::Shape(parent, std::move(name), box, Common::Style::Track).Owner();
    SceneObject& bar = Kit::Shape(track, "Fill", {}, color).Owner();
    // Anchored along the left edge with its pivot there, the fill keeps the track's height and
    // grows to the right.
    bar.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    bar.SetPivot(Anchor::Left);
    bar.SetAnchoredPosition({0, 0});
    bar.SetSizeDelta({0, 0});

    auto& progressBar = track.Add<ProgressBar>();
    progressBar.barFillArea = track;
    progressBar.bar = bar;
    // Replaces the default of 60, so that a progress of 0 leaves the track empty.
    progressBar.minSize = 0;
    return progressBar;
}

}  // namespace Vellamir::WordSearch
