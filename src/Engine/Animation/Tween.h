#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Math/Math.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Engine {

enum class LoopType { Restart, Yoyo };

/// A handle to a timed change. It plays by itself from the next frame on, whether or not the handle is kept or its
/// owner is active, and it always ends exactly on its final value. It ends with its owner, without callbacks.
/// A default handle is inactive, and may be killed. `Tweens.h` has the ready-made ones.
///
///     bounce_.Kill();
///     bounce_ = Tween::Sequence(*this)
///                   .Append(Tweens::Scale(icon, 1.5F, 0.15F))
///                   .Append(Tweens::Scale(icon, 1, 0.35F).SetEase(Ease::OutBack))
///                   .OnComplete([this] { Hide(); });
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `apply` with the eased ratio, from 0 to 1.
    static Tween Run(const Lifetime& owner, float duration, std::function<void(float)> apply);

    /// Takes a value from what `get` gives when the tween begins, after any delay, to `end`.
    template <class T, class Get, class Set>
    static Tween To(const Lifetime& owner, Get get, Set set, T end, float duration) {
        return Run(owner, duration, [get, set, end, start = std::optional<T>()](float ratio) mutable {
            if (!start) start = get();
            set(ratio == 1 ? end : LerpUnclamped(*start, end, ratio));
        });
    }

    static Tween DelayedCall(const Lifetime& owner, float delay, std::function<void()> call);
    /// An empty time line, with a linear ease.
    static Tween Sequence(const Lifetime& owner);

    /// Kills every tween of that owner, also those inside sequences.
    static void KillAll(const Lifetime& owner);

    // Settings, given before it plays or joins a sequence.

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// A yoyo of 2 goes there and back. Only an outermost tween may loop `Forever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    Tween OnUpdate(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;

    // Filling a sequence, which then plays the tweens given to it.

    Tween Append(const Tween& tween) const;
    /// Starts together with the tween last appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> call) const;
    Tween InsertCallback(float time, std::function<void()> call) const;

    bool IsActive() const;
    /// Stops it where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end, with the callbacks on the way.
    void Complete() const;
    /// Always completes: with true at its end, with false if it was killed or its owner ended.
    Task<bool> Finished() const;

private:
    struct Node;
    class Player;

    explicit Tween(std::shared_ptr<Node> node) : node_(std::move(node)) {}
    Node& Get() const;

    std::shared_ptr<Node> node_;
};

}  // namespace Vellamir::Engine
