/*
 * Counts a label's number towards a target with routines that resume over several frames. `LerpTo`
 * and `MoveTo` stop the count in progress, start their own and pass it to `Keep`. Each step goes
 * through `SetCounter`, so the stored number and the label agree, and a count that is stopped
 * midway leaves its last value as the start of the next.
 */
#include "WordSearch/UI/Widgets/CounterIncrementation.h"

#include <cstdint>

#include "Common/System/IntExtension.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void CounterIncrementation::SetCounter(int value) {
    counter_ = value;
    if (!counterText) counterText = Get<Label>();
    counterText->SetText(Common::IntExtension::WithSpaceSeparator(value));
}

void CounterIncrementation::LerpTo(int to, float time, Callback callback) {
    // Stopped before the new count starts, or both would write to the counter.
    currentRoutine_.Stop();
    Keep(CountEvenly(to, time, std::move(callback)));
}

void CounterIncrementation::LerpFromTo(int from, int to, float time, Callback callback) {
    // Comes first because the count takes its start from the counter.
    SetCounter(from);
    LerpTo(to, time, std::move(callback));
}

void CounterIncrementation::MoveTo(int to, float incrementationTime, int incrementation, Callback callback) {
    currentRoutine_.Stop();
    Keep(CountInSteps(to, incrementationTime, incrementation, std::move(callback)));
}

void CounterIncrementation::MoveFromTo(int from, int to, float incrementationTime, int incrementation,
                                       Callback callback) {
    SetCounter(from);
    MoveTo(to, incrementationTime, incrementation, std::move(callback));
}

float CounterIncrementation::GetTimeForMoveToIncrementation(int to, float incrementationTime, int incrementation) {
    // The remainder is dropped: 25 in steps of 10 counts as two steps, while `MoveTo` makes three.
    // The 64-bit division keeps the lowest `int` divided by -1 from overflowing.
    const std::int64_t steps = incrementation == 0 ? 0 : std::int64_t{to} / incrementation;
    // An interval of 0 is reckoned as one frame for each step.
    return (incrementationTime == 0 ? Time::Delta() : incrementationTime) * static_cast<float>(steps);
}

void CounterIncrementation::Keep(Routine count) {
    // One that is over already may have started the next from its callback.
    if (count.IsRunning()) currentRoutine_ = std::move(count);
}

Routine CounterIncrementation::CountEvenly(int to, float time, Callback callback) {
    // A `double` holds every `int` exactly, which a `float` does not.
    const double from = counter_;
    for (float elapsed = 0; elapsed < time;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Rounds down: from 0 to 10 over 1 second, the label shows 3 after 0.35 seconds.
        SetCounter(FloorToInt(Lerp<double>(from, to, elapsed / time)));
    }
    // Lands exactly on the target. When `time` is 0 the loop is skipped, and this is the whole
    // count.
    SetCounter(to);
    if (callback) callback();
}

Routine CounterIncrementation::CountInSteps(int to, float incrementationTime, int incrementation, Callback callback) {
    // The sign is ignored, since the direction comes from the target. In 64 bits, the lowest `int`
    // has an absolute value too.
    const std::int64_t stride = std::abs(std::int64_t{incrementation});
    do {
        co_await WaitSeconds(incrementationTime);
        // The clamp shortens the last step so that it cannot overshoot: from 0 to 25 by 10 gives
        // 10, 20, 25.
        SetCounter(static_cast<int>(counter_ + std::clamp(std::int64_t{to} - counter_, -stride, stride)));
    } while (counter_ != to);
    if (callback) callback();
}

}  // namespace Vellamir::WordSearch
