#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// A number label that counts to a new value. A new count stops the one in progress, whose callback then never runs.
class CounterIncrementation final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    /// Unless set, the label on the same object.
    Engine::Handle<Engine::Label> counterText;

    int Counter() const { return counter_; }
    void SetCounter(int value);

    /// Evenly, over `time` seconds.
    void LerpTo(int to, float time, Callback callback = {});
    void LerpFromTo(int from, int to, float time, Callback callback = {});
    /// By `incrementation`, every `incrementationTime` seconds.
    void MoveTo(int to, float incrementationTime, int incrementation, Callback callback = {});
    void MoveFromTo(int from, int to, float incrementationTime, int incrementation, Callback callback = {});
    /// About how long `MoveTo` takes from 0.
    static float GetTimeForMoveToIncrementation(int to, float incrementationTime, int incrementation);

private:
    Engine::Routine CountEvenly(int to, float time, Callback callback);
    Engine::Routine CountInSteps(int to, float incrementationTime, int incrementation, Callback callback);
    void Keep(Engine::Routine count);

    Engine::Routine currentRoutine_;
    int counter_ = 0;
};

}  // namespace Vellamir::WordSearch
