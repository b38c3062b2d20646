/*
 * Turns a progress into the fill of an image, at once, at the end of a frame or over time; every
 * way ends in Show. A value set while inactive is held until OnFrame runs again, and a newer one
 * discards it.
 */
#include "Common/UI/Layout/ProgressBar.h"

#include <algorithm>
#include <utility>

#include "Engine/Device/Application.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {

float ProgressBar::GetProgress() const {
    // Undoes the mapping in Show: with a start of 0.2, a fill of 0.6 is progress 0.5. A start of 1
    // would divide by zero.
    return startRatio == 1 ? 0 : (bar->FillAmount() - startRatio) / (1 - startRatio);
}

void ProgressBar::SetProgress(float progress) {
    DropHeldProgress();
    if (Owner().IsActiveInScene()) {
        ShowAtEndOfFrame(progress);
    } else {
        heldProgress_ = progress;
    }
}

void ProgressBar::UpdateRatio(float progress) {
    DropHeldProgress();
    Show(progress);
}

void ProgressBar::SetProgressAnimated(float fromProgress, float toProgress, float animDuration, int nCompletion,
                                      float startDelay, SoundRef sound, std::function<void()> onComplete,
                                      std::function<void(int)> onStepComplete) {
    if (!bar->Owner().IsActiveInScene()) return;
    UpdateRatio(fromProgress);
    // A negative count becomes 0, as -1 would make the divisor in Animate zero.
    Animate({fromProgress, toProgress, animDuration, std::max(nCompletion, 0), startDelay, std::move(sound),
             std::move(onComplete), std::move(onStepComplete)});
}

void ProgressBar::OnFrame() {
    if (const auto progress = std::exchange(heldProgress_, {})) showingHeldProgress_ = ShowAtEndOfFrame(*progress);
}

Engine::Routine ProgressBar::ShowAtEndOfFrame(float progress) {
    co_await Engine::EndOfFrame();
    Show(progress);
    Engine::Application::KeepAwake();
}

Engine::Routine ProgressBar::Animate(Animation animation) {
    if (animation.delay > 0) co_await Engine::WaitSeconds(animation.delay);
    if (animation.sound && animation.from < animation.to) animation.sound->Play();

    // From 0.5 to 0.3 with 2 completions in 3 seconds gives three parts of 1 second: 0.5 to 1, 0
    // to 1, then 0 to 0.3. A duration of 0 skips the inner loop and shows each end directly.
    const float segmentTime = animation.duration / static_cast<float>(animation.completions + 1);
    for (int segment = 0; segment <= animation.completions; ++segment) {
        const bool isLast = segment == animation.completions;
        const float from = segment == 0 ? animation.from : 0;
        const float to = isLast ? animation.to : 1;
        // By the time that has passed, so that a frame of any length, 0 included, neither stalls nor hurries it.
        for (float elapsed = 0; from < to && elapsed < segmentTime; elapsed += Engine::Time::Delta()) {
            Show(Engine::Lerp(from, to, elapsed / segmentTime));
            co_await Engine::NextFrame();
        }
        Show(to);
        if (!isLast && animation.onStepComplete) animation.onStepComplete(segment + 1);
        // Leaves the end of each part on view for a frame before the next restarts at 0 or
        // onComplete is called.
        co_await Engine::NextFrame();
    }
    if (animation.onComplete) animation.onComplete();
}

void ProgressBar::Show(float progress) {
    bar->SetFillAmount(Engine::LerpUnclamped(startRatio, 1.0F, progress));
}

void ProgressBar::DropHeldProgress() {
    // OnFrame moves the value from the optional into the routine, so both must be cleared to keep
    // an old value from appearing late.
    heldProgress_.reset();
    showingHeldProgress_.Stop();
}

}  // namespace Vellamir::Common
