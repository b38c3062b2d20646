/*
 * Steps the animation graphs. One stepper per run holds a handle to each created animator and, in
 * the animation phase, first enters the states that were forced and then advances the rest. Adding
 * a layer's first state, or calling Play, only leaves a request in the layer; the entering happens
 * in the step. Advancing moves a layer's time, animates, fires timed events and then takes at most
 * one transition. Parameter changes, entries and running states keep the loop awake, so a graph at
 * rest lets it sleep.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/FramePhase.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {
namespace {

// Gives the number of states when none matches, which HasState and the checked access in Enter
// both rely on.
std::size_t IndexOf(const std::vector<Animator::State>& states, AnimatorId id) {
    const auto found = std::ranges::find(states, id, [](const auto& state) { return AnimatorId(state.name); });
    return static_cast<std::size_t>(found - states.begin());
}

// At 5 s into a state of 2 s, a looping one gives 0.5 and any other gives 1.
float Ratio(const Animator::State& state, float time) {
    if (state.duration <= 0) return 1;
    return state.loops ? std::fmod(time / state.duration, 1.0F) : std::min(time / state.duration, 1.0F);
}

}  // namespace

class Animator::Stepper {
public:
    Stepper() {
        OnPhase(FramePhase::Animation).Subscribe([this] {
            std::erase_if(animators, [](const auto& animator) { return !animator; });
            ForEach(&Animator::EnterForced);
            ForEach(&Animator::Advance);
        });
        OnLateStart().Subscribe([this] { ForEach(&Animator::EnterForced); });
    }

    std::vector<Handle<Animator>> animators;

private:
    void ForEach(void (Animator::*step)()) const {
        // Walks a copy, because a step may create animators, and their registration would grow the
        // vector under the loop.
        for (const auto& animator : std::vector(animators)) {
            if (animator && animator->IsActiveAndEnabled()) Guarded([&] { (*animator.*step)(); });
        }
    }
};

void Animator::OnCreated() {
    PerRun<Stepper>().animators.emplace_back(this);
}

Animator::Layer& Animator::GrowTo(int layer) {
    if (layer >= LayerCount()) layers_.resize(static_cast<std::size_t>(layer) + 1);
    return layers_.at(layer);
}

void Animator::AddState(State state) {
    Layer& layer = GrowTo(state.layer);
    // The first state becomes the entry state by being forced, so it is entered like one asked for
    // by Play.
    if (layer.states.empty()) layer.forced = StateInfo{state.name};
    layer.states.push_back(std::move(state));
}

void Animator::AddTransition(Transition transition) {
    GrowTo(transition.layer).transitions.push_back(std::move(transition));
}

// Needed to compare the variants in Set, which may hold a trigger.
static bool operator==(Animator::Trigger a, Animator::Trigger b) {
    return a.isSet == b.isSet;
}

// The new value is written either way, and only a change wakes the loop. A value of another type
// also counts as a change and replaces the old one.
void Animator::Set(Parameter parameter) {
    const auto existing = std::ranges::find(parameters_, parameter.id, &Parameter::id);
    if (existing == parameters_.end()) {
        parameters_.push_back(parameter);
    } else if (std::exchange(existing->value, parameter.value) == parameter.value) {
        // Some views repeat their state on every frame, which must not keep the loop from sleeping.
        return;
    }
    Application::KeepAwake();
}

// A missing parameter, or one that was last written with another type, reads as the default value.
template <class T>
T Animator::Read(AnimatorId id) const {
    const auto parameter = std::ranges::find(parameters_, id, &Parameter::id);
    const T* value = parameter == parameters_.end() ? nullptr : std::get_if<T>(&parameter->value);
    return value ? *value : T{};
}

float Animator::GetFloat(AnimatorId id) const {
    return Read<float>(id);
}
int Animator::GetInteger(AnimatorId id) const {
    return Read<int>(id);
}
bool Animator::GetBool(AnimatorId id) const {
    return Read<bool>(id);
}
bool Animator::IsTriggerSet(AnimatorId id) const {
    return Read<Trigger>(id).isSet;
}

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    if (!HasState(state, layer)) throw ArgumentError("The graph of \"" + Owner().Name() + "\" has no such state");
    layers_[layer].forced = StateInfo{state, normalizedTime};
    Application::KeepAwake();
}

bool Animator::HasState(AnimatorId state, int layer) const {
    return layer >= 0 && layer < LayerCount() && IndexOf(layers_[layer].states, state) < layers_[layer].states.size();
}

Animator::StateInfo Animator::CurrentStateInfo(int layer) const {
    const Layer& wanted = layers_.at(layer);
    const State& state = wanted.states.at(wanted.current);
    // The time of a looping state is never wrapped, so this passes 1: 5 s into a 2 s loop gives
    // 2.5.
    return {state.name, state.duration > 0 ? wanted.time / state.duration : 0};
}

void Animator::EnterForced() {
    for (Layer& layer : layers_) {
        // The request is cleared before entering, so that a Play called from an entry behaviour
        // survives until the next step.
        if (const auto entry = std::exchange(layer.forced, std::nullopt)) Enter(layer, *entry);
    }
}

void Animator::Advance() {
    for (Layer& layer : layers_) {
        // A state entered in this frame shows its starting point first, and a layer with a waiting
        // request leaves its present state alone.
        if (layer.states.empty() || layer.forced || layer.enteredInFrame == Time::FrameCount()) continue;
        Advance(layer);
        const auto next = std::ranges::find_if(layer.transitions, [&](const auto& t) { return Allows(layer, t); });
        // An event or an animation may have destroyed this animator, and then nothing more may be
        // entered.
        if (next == layer.transitions.end() || !IsAlive()) continue;
        // Used up before the entry, so a behaviour can set it again for later. Layers further on
        // no longer see it in this step.
        if (!next->trigger.empty()) ResetTrigger(next->trigger);
        Enter(layer, {next->to});
    }
}

void Animator::Advance(Layer& layer) {
    const State& state = layer.states[layer.current];
    // A finished state, or one without a duration, returns before waking the loop; its transitions
    // are still tested by the caller.
    if (state.duration <= 0 || (layer.time >= state.duration && !state.loops)) return;
    Application::KeepAwake();

    const float before = layer.time;
    layer.time += ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (state.animate) state.animate(Ratio(state, layer.time));
    // Counts how often an event has come due by a given time. In a 2 s loop with an event at 0.5,
    // the count is 1 at 2.4 and 2 at 2.6, so a frame between them fires it. A frame that spans
    // several rounds still fires it once.
    const auto timesPassed = [&](const TimedEvent& event, float time) {
        const float rounds = std::floor((time - event.time) / state.duration) + 1;
        return state.loops ? rounds : std::min(rounds, 1.0F);
    };
    for (const TimedEvent& event : state.events) {
        if (IsAlive() && timesPassed(event, layer.time) > timesPassed(event, before)) event.call();
    }
}

bool Animator::Allows(const Layer& layer, const Transition& transition) const {
    const State& state = layer.states[layer.current];
    // Without the need for a trigger, a transition from any state whose condition lasts would
    // restart its own target on every step.
    const bool leavesHere = transition.from.empty() ? transition.to != state.name || !transition.trigger.empty()
                                                    : transition.from == state.name;
    // A state without a duration counts as ended at once, and a looping one from the end of its
    // first round.
    return leavesHere && (!transition.atEnd || layer.time >= state.duration) &&
           (transition.trigger.empty() || IsTriggerSet(transition.trigger)) &&
           (!transition.when || transition.when(*this));
}

void Animator::Enter(Layer& layer, StateInfo entry) {
    const std::size_t index = IndexOf(layer.states, entry.id);
    // Transitions are not checked when added, so one that leads to an unknown state throws here.
    const State& state = layer.states.at(index);
    // The position is stored before the callbacks run, so a behaviour that asks for the current
    // state gets the new one.
    layer.current = index;
    layer.time = entry.normalizedTime * state.duration;
    layer.enteredInFrame = Time::FrameCount();
    Application::KeepAwake();

    if (state.animate) state.animate(Ratio(state, layer.time));
    for (const Behaviour& behaviour : state.onEnter) {
        if (IsAlive()) behaviour(*this);
    }
    for (const TimedEvent& event : state.events) {
        // Advancing counts an event at 0 as already passed, so it is fired here, and only when the
        // state starts from its beginning.
        if (IsAlive() && event.time == 0 && layer.time == 0) event.call();
    }
}

}  // namespace Vellamir::Engine
