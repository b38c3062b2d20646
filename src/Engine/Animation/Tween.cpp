/*
 * Drives timed changes. Handles share a `Node`; once a frame the `Player` adds the frame's length
 * to an outermost node's clock and calls `Seek`, which finds the loop and ratio and has `Show`
 * pass them to `apply` and to the children. A nested node is not advanced by the player: its
 * sequence seeks it, backwards too. Killing just sets a flag, and the player's next pass releases
 * the node and answers its waiters. Callbacks may kill tweens in the middle of a pass, hence the
 * repeated `IsLive` checks.
 */
#include "Engine/Animation/Tween.h"

#include <limits>
#include <ranges>
#include <utility>
#include <vector>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/FramePhase.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {

struct Tween::Node {
    struct Child {
        // On the sequence's time line; the child's own delay is counted from here.
        double start;
        std::shared_ptr<Node> node;
    };

    // Below any position a begun tween can have, as those start at 0.
    static constexpr double NotBegun = -1;
    /// Absorbs the rounding of sums of frame lengths.
    static constexpr double Tolerance = 1e-6;

    LifeToken owner;
    std::function<void(float)> apply;
    std::vector<Child> children;  // by start
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::optional<CompletionSource<bool>> finished;

    double duration = 0;
    double delay = 0;
    // Where `Join` puts its tween. `Append` and `AppendInterval` move it, callbacks do not.
    double lastAppendedAt = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool nested = false;

    std::uint64_t bornInFrame = Time::FrameCount();
    double elapsed = 0;
    /// Where it was last shown, after the delay and over all loops.
    double position = NotBegun;
    bool killed = false;
    bool completed = false;
    bool released = false;

    bool IsLive() const { return !killed && owner.IsAlive(); }
    double Length() const { return loops == Forever ? std::numeric_limits<double>::infinity() : duration * loops; }
    // A boundary belongs to the loop that ends there, so that its final value is shown: with a
    // duration of 2, time 4 is still loop 1 and 4.1 is loop 2.
    double LoopAt(double time) const { return duration > 0 ? std::max(std::ceil(time / duration) - 1, 0.0) : 0; }

    /// Shows it as it is `time` after its start, delay included.
    void Seek(double time, const Node& outermost) {
        time -= delay;
        // Snaps to the exact end when within the tolerance. A tween of no length goes straight
        // from `NotBegun` to its end at 0.
        time = time < -Tolerance ? NotBegun : time + Tolerance >= Length() ? Length() : std::max(time, 0.0);
        // An unchanged position does nothing, so a finished child that its sequence seeks again
        // does not repeat its callbacks.
        if (!IsLive() || time == position) return;
        const double previous = std::exchange(position, time);

        const double loop = LoopAt(time);
        // Children still unfinished in the old loop must reach its end, with their callbacks,
        // before the new loop moves them.
        if (!children.empty() && previous != NotBegun && loop > LoopAt(previous)) EndLoop(LoopAt(previous), outermost);
        // The end is set to 1 rather than divided out, which also avoids 0 / 0 without a duration.
        // For a yoyo of duration 1, time 1.25 is loop 1 with ratio 0.25, shown as 0.75.
        const double ratio = time == NotBegun ? 0 : time == Length() ? 1 : time / duration - loop;
        Show(RunsBackwards(loop) ? 1 - ratio : ratio, time == NotBegun, outermost);

        if (onUpdate && IsLive() && outermost.IsLive()) onUpdate();
        if (time != Length() || !IsLive() || !outermost.IsLive()) return;
        completed = true;
        if (onComplete) onComplete();
    }

    bool RunsBackwards(double loop) const { return loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1; }

    void EndLoop(double loop, const Node& outermost) {
        Show(RunsBackwards(loop) ? 0 : 1, false, outermost);
        // Rewinds the children to `NotBegun`, so that they play and call back again. A yoyo leaves
        // them, since its next loop runs back from here.
        if (loopType == LoopType::Restart) Show(0, true, outermost);
    }

    void Show(double ratio, bool rewind, const Node& outermost) {
        const float eased = Eased(ease, static_cast<float>(ratio));
        if (apply) apply(eased);

        // Children that lie ahead are undone last to first, so that each leaves the value the one before it ended on.
        const double time = rewind ? NotBegun : (ease == Ease::Linear ? ratio : Clamp01(eased)) * duration;
        for (const Child& child : std::views::reverse(children)) {
            if (child.start > time + Tolerance && outermost.IsLive()) child.node->Seek(NotBegun, outermost);
        }
        // Goes by start, so where two children set the same property the later one has the last
        // word.
        for (const Child& child : children) {
            if (child.start <= time + Tolerance && outermost.IsLive()) child.node->Seek(time - child.start, outermost);
        }
    }

    void KillOwnedBy(const LifeToken& life) {
        if (owner == life) killed = true;
        for (const Child& child : children) child.node->KillOwnedBy(life);
    }

    /// Answers its waiters, and lets go of callbacks that may hold its own handle.
    void Release() {
        // `completed` stays as it was, since it is the answer for the waiters below.
        killed = released = true;
        for (const Child& child : std::exchange(children, {})) child.node->Release();
        apply = {};
        onUpdate = onComplete = {};
        if (finished) finished->TrySetResult(completed);
    }
};

class Tween::Player {
public:
    Player() {
        OnPhase(FramePhase::Tweens).Subscribe([this] { Advance(); });
    }

    std::vector<std::shared_ptr<Node>> playing;

private:
    void Advance() {
        // Walks a copy, because a callback may start a tween and so grow `playing`. The copy also
        // keeps the nodes alive meanwhile.
        for (const auto& node : std::vector(playing)) {
            if (node->nested) continue;
            // A tween born in this frame waits for the next, so it is not charged for time that
            // passed before it existed.
            if (!node->completed && node->bornInFrame != Time::FrameCount()) Advance(*node);
            if (node->completed || !node->IsLive()) node->Release();
        }
        // Nested nodes leave the list here; from then on their sequence holds them.
        std::erase_if(playing, [](const auto& node) { return node->nested || node->released; });
        if (!playing.empty()) Application::KeepAwake();
    }

    static void Advance(Node& node) {
        node.elapsed += node.unscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            node.Seek(node.elapsed, node);
        } catch (...) {
            EngineLog::Exception(std::current_exception());
            // A callback that throws ends its own outermost tween; the others in the pass go on.
            node.killed = true;
        }
    }
};

Tween Tween::Run(const Lifetime& owner, float duration, std::function<void(float)> apply) {
    auto node = std::make_shared<Node>();
    node->owner = owner.Life();
    // A negative duration or a NaN becomes 0, which ends at the first advance.
    node->duration = duration > 0 ? duration : 0;
    node->apply = std::move(apply);
    PerRun<Player>().playing.push_back(node);
    Application::KeepAwake();
    return Tween(std::move(node));
}

Tween Tween::DelayedCall(const Lifetime& owner, float delay, std::function<void()> call) {
    return Run(owner, delay, {}).OnComplete(std::move(call));
}

Tween Tween::Sequence(const Lifetime& owner) {
    // Starts with no duration and grows with what is inserted. The linear ease keeps the time line
    // at an even pace.
    return Run(owner, 0, {}).SetEase(Ease::Linear);
}

void Tween::KillAll(const Lifetime& owner) {
    // Looks inside sequences too: a child of that owner dies while a sequence of another owner
    // plays on.
    for (const auto& node : PerRun<Player>().playing) node->KillOwnedBy(owner.Life());
}

Tween::Node& Tween::Get() const {
    if (!node_) throw InvalidOperationError("The handle has no tween");
    return *node_;
}

Tween Tween::SetEase(Ease ease) const {
    Get().ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Get().delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Looks at the duration as it is now, so a sequence must be filled first: while it is empty,
    // -1 gives a single loop. A count of 0 also plays once.
    Get().loops = count < 0 && Get().duration > 0 ? Forever : std::max(count, 1);
    Get().loopType = type;
    return *this;
}

Tween Tween::SetUnscaled() const {
    Get().unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    Get().onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    Get().onComplete = std::move(call);
    return *this;
}

Tween Tween::Append(const Tween& tween) const {
    // With 0.15 seconds filled, a tween of 0.35 starts at 0.15 and the duration becomes 0.5.
    Get().lastAppendedAt = Get().duration;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return Insert(static_cast<float>(Get().lastAppendedAt), tween);
}

Tween Tween::Insert(float time, const Tween& tween) const {
    Node& sequence = Get();
    Node& child = tween.Get();
    // Checked before the child is marked as nested, so a refused tween still plays by itself.
    if (child.loops == Forever) throw ArgumentError("A tween inside a sequence cannot loop for ever");
    child.nested = true;
    // The upper bound puts a child after those with the same start, which keeps the order of
    // insertion.
    const auto later = std::ranges::upper_bound(sequence.children, double{time}, {}, &Node::Child::start);
    sequence.children.insert(later, {time, tween.node_});
    // Reads the child's delay and length once; changing them later would not stretch the sequence.
    sequence.duration = std::max(sequence.duration, time + child.delay + child.Length());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // A `Join` after this starts together with the pause, not after it.
    Get().lastAppendedAt = Get().duration;
    Get().duration += seconds;
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> call) const {
    return InsertCallback(static_cast<float>(Get().duration), std::move(call));
}

Tween Tween::InsertCallback(float time, std::function<void()> call) const {
    // A node of no length, whose `onComplete` fires when the time line reaches it. It never enters
    // `playing`, as it is nested from the start.
    auto node = std::make_shared<Node>();
    node->owner = Get().owner;
    node->onComplete = std::move(call);
    return Insert(time, Tween(std::move(node)));
}

bool Tween::IsActive() const {
    return node_ && node_->IsLive() && !node_->completed;
}

void Tween::Kill() const {
    if (node_) node_->killed = true;
}

void Tween::Complete() const {
    if (!IsActive()) return;
    // Keeps the node alive if a callback replaces the handle this was called on.
    const auto node = node_;
    // An endless tween has no end to jump to, so it takes the end of a single loop.
    if (node->loops == Forever) node->loops = 1;
    node->Seek(node->delay + node->Length(), *node);
}

Task<bool> Tween::Finished() const {
    if (!IsActive()) return FromResult(node_ && node_->completed);
    // Made at the first request and answered by `Release`; later requests share it.
    if (!node_->finished) node_->finished.emplace();
    return node_->finished->GetTask();
}

}  // namespace Vellamir::Engine
