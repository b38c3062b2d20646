#include "Common/Services/AnimatorTools.h"

#include <variant>

namespace Vellamir::Common::AnimatorTools {

AnimatorState GetAnimatorState(const Engine::Animator& animator) {
    return {GetAnimatorStateInfos(animator), GetAnimatorControllerParameterValues(animator)};
}

std::vector<Engine::Animator::StateInfo> GetAnimatorStateInfos(const Engine::Animator& animator) {
    std::vector<Engine::Animator::StateInfo> states;
    states.reserve(animator.LayerCount());
    for (int layer = 0; layer < animator.LayerCount(); ++layer) states.push_back(animator.CurrentStateInfo(layer));
    return states;
}

std::vector<std::shared_ptr<IAnimatorControllerParameterValue>> GetAnimatorControllerParameterValues(
    const Engine::Animator& animator) {
    std::vector<std::shared_ptr<IAnimatorControllerParameterValue>> values;
    for (const auto& parameter : animator.Parameters()) values.push_back(GetParameterValue(parameter));
    return values;
}

std::shared_ptr<IAnimatorControllerParameterValue> GetParameterValue(const Engine::Animator::Parameter& parameter) {
    const auto& [id, value] = parameter;
    if (const auto* real = std::get_if<float>(&value))
        return std::make_shared<AnimatorControllerFloatParameterValue>(id, *real);
    if (const auto* whole = std::get_if<int>(&value))
        return std::make_shared<AnimatorControllerIntParameterValue>(id, *whole);
    if (const auto* flag = std::get_if<bool>(&value))
        return std::make_shared<AnimatorControllerBoolParameterValue>(id, *flag);
    return std::make_shared<AnimatorControllerTriggerParameterValue>(id,
                                                                     std::get<Engine::Animator::Trigger>(value).isSet);
}

}  // namespace Vellamir::Common::AnimatorTools
