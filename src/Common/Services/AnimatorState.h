#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"

namespace Vellamir::Common {

class IAnimatorControllerParameterValue {
public:
    virtual ~IAnimatorControllerParameterValue() = default;

    virtual Engine::AnimatorId Parameter() const = 0;
    virtual void ApplyToAnimator(Engine::Animator& animator) const = 0;
};

template <class T, void (Engine::Animator::*Set)(Engine::AnimatorId, T)>
class AnimatorControllerParameterValue final : public IAnimatorControllerParameterValue {
public:
    AnimatorControllerParameterValue(Engine::AnimatorId parameter, T initial) : value(initial), parameter_(parameter) {}

    T value;

    Engine::AnimatorId Parameter() const override { return parameter_; }
    void ApplyToAnimator(Engine::Animator& animator) const override { (animator.*Set)(parameter_, value); }

private:
    Engine::AnimatorId parameter_;
};

using AnimatorControllerFloatParameterValue = AnimatorControllerParameterValue<float, &Engine::Animator::SetFloat>;
using AnimatorControllerIntParameterValue = AnimatorControllerParameterValue<int, &Engine::Animator::SetInteger>;
using AnimatorControllerBoolParameterValue = AnimatorControllerParameterValue<bool, &Engine::Animator::SetBool>;

class AnimatorControllerTriggerParameterValue final : public IAnimatorControllerParameterValue {
public:
    AnimatorControllerTriggerParameterValue(Engine::AnimatorId parameter, bool active)
        : isActive(active), parameter_(parameter) {}

    bool isActive;

    Engine::AnimatorId Parameter() const override { return parameter_; }
    void ApplyToAnimator(Engine::Animator& animator) const override;

private:
    Engine::AnimatorId parameter_;
};

/// A snapshot of an animation graph, taken by `AnimatorTools`.
struct AnimatorState {
    /// By layer.
    std::vector<Engine::Animator::StateInfo> StateInfos;
    std::vector<std::shared_ptr<IAnimatorControllerParameterValue>> ParameterValues;

    void ApplyToAnimator(Engine::Animator& animator) const;
    /// A parameter that was first written after the snapshot goes back to 0 or false, which is what it read as then.
    void ApplyParameterValuesToAnimator(Engine::Animator& animator) const;
    /// The states are entered at the graph's next step.
    void ApplyStateInfosToAnimator(Engine::Animator& animator) const;
};

}  // namespace Vellamir::Common
