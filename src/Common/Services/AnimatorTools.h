#pragma once

#include <memory>
#include <vector>

#include "Common/Services/AnimatorState.h"
#include "Engine/Animation/Animator.h"

namespace Vellamir::Common::AnimatorTools {

AnimatorState GetAnimatorState(const Engine::Animator& animator);
/// By layer.
std::vector<Engine::Animator::StateInfo> GetAnimatorStateInfos(const Engine::Animator& animator);
std::vector<std::shared_ptr<IAnimatorControllerParameterValue>> GetAnimatorControllerParameterValues(
    const Engine::Animator& animator);

std::shared_ptr<IAnimatorControllerParameterValue> GetParameterValue(const Engine::Animator::Parameter& parameter);

}  // namespace Vellamir::Common::AnimatorTools
