#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// The id of a parameter or a state: a stable hash of its name. Names convert to it.
struct AnimatorId {
    constexpr AnimatorId(std::string_view name) {
        std::uint32_t bits = 2166136261;
        for (const char letter : name) bits = (bits ^ static_cast<unsigned char>(letter)) * 16777619;
        hash = static_cast<int>(bits);
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr explicit AnimatorId(int nameHash) : hash(nameHash) {}

    bool operator==(const AnimatorId&) const = default;

    int hash = 0;
};

/// An animation graph, built by a template. Each layer is in one state, starting with the first one added, and takes at
/// most one transition a frame. States are entered only in the frame's animation step, in which new graphs go first.
/// It runs while its object is active, drawn or not, and keeps its state and parameters while it is not.
class Animator final : public Component {
public:
    using Behaviour = std::function<void(Animator&)>;

    struct TimedEvent {
        /// Seconds into the state.
        float time = 0;
        std::function<void()> call;
    };

    struct State {
        std::string name;
        float duration = 0;
        /// Gets 0 on entry, then the ratio of the duration that has passed, up to 1. Without a duration it gets 1,
        /// once.
        std::function<void(float)> animate;
        std::vector<Behaviour> onEnter;
        std::vector<TimedEvent> events;
        /// A looping state keeps the screen from ever being still.
        bool loops = false;
        int layer = 0;
    };

    /// The first one added whose conditions all hold is taken.
    struct Transition {
        /// Empty for any state; it then re-enters the present one only on a trigger.
        std::string from;
        std::string to;
        std::function<bool(const Animator&)> when;
        /// A trigger that must be set, and is used up.
        std::string trigger;
        /// Waits for the state's duration to pass.
        bool atEnd = false;
        int layer = 0;
    };

    bool ignoresTimeScale = false;

    struct Trigger {
        bool isSet = false;
    };

    struct Parameter {
        AnimatorId id;
        std::variant<float, int, bool, Trigger> value;
    };

    struct StateInfo {
        AnimatorId id;
        float normalizedTime = 0;
    };

    void AddState(State state);
    void AddTransition(Transition transition);

    // A parameter exists from its first write; until then it reads as 0 or false.
    void SetFloat(AnimatorId id, float value) { Set({id, value}); }
    void SetInteger(AnimatorId id, int value) { Set({id, value}); }
    void SetBool(AnimatorId id, bool value) { Set({id, value}); }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId id) { Set({id, Trigger{true}}); }
    void ResetTrigger(AnimatorId id) { Set({id, Trigger{false}}); }
    float GetFloat(AnimatorId id) const;
    int GetInteger(AnimatorId id) const;
    bool GetBool(AnimatorId id) const;
    bool IsTriggerSet(AnimatorId id) const;
    const std::vector<Parameter>& Parameters() const { return parameters_; }

    /// Forces a state at the next animation step, in place of the entry state or an earlier `Play`. Throws when the
    /// layer has no such state.
    void Play(AnimatorId state, int layer = 0, float normalizedTime = 0);

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    bool HasState(AnimatorId state, int layer = 0) const;
    StateInfo CurrentStateInfo(int layer = 0) const;
    bool IsInState(AnimatorId state, int layer = 0) const { return CurrentStateInfo(layer).id == state; }

private:
    class Stepper;

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::size_t current = 0;
        float time = 0;
        std::optional<StateInfo> forced;
        std::uint64_t enteredInFrame = 0;
    };

    void OnCreated() override;

    void Set(Parameter parameter);
    template <class T>
    T Read(AnimatorId id) const;
    Layer& GrowTo(int layer);
    void EnterForced();
    void Advance();
    void Advance(Layer& layer);
    void Enter(Layer& layer, StateInfo entry);
    bool Allows(const Layer& layer, const Transition& transition) const;

    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
};

}  // namespace Vellamir::Engine
