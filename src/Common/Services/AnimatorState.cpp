#include "Common/Services/AnimatorState.h"

#include <variant>

#include "Common/Services/AnimatorTools.h"

namespace Vellamir::Common {

void AnimatorControllerTriggerParameterValue::ApplyToAnimator(Engine::Animator& animator) const {
    if (isActive) {
        animator.SetTrigger(parameter_);
    } else {
        animator.ResetTrigger(parameter_);
    }
}

void AnimatorState::ApplyToAnimator(Engine::Animator& animator) const {
    ApplyParameterValuesToAnimator(animator);
    ApplyStateInfosToAnimator(animator);
}

void AnimatorState::ApplyParameterValuesToAnimator(Engine::Animator& animator) const {
    for (Engine::Animator::Parameter parameter : std::vector(animator.Parameters())) {
        std::visit([](auto& value) { value = {}; }, parameter.value);
        AnimatorTools::GetParameterValue(parameter)->ApplyToAnimator(animator);
    }
    for (auto value = ParameterValues.rbegin(); value != ParameterValues.rend(); ++value) {
        (*value)->ApplyToAnimator(animator);
    }
}

void AnimatorState::ApplyStateInfosToAnimator(Engine::Animator& animator) const {
    int layer = 0;
    for (const auto& state : StateInfos) animator.Play(state.id, layer++, state.normalizedTime);
}

}  // namespace Vellamir::Common
