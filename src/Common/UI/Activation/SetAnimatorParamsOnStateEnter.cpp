/*
 * Writes the lists of parameters to the animation graph, each from its last entry to its first, so
 * that the first of several equal names is written last.
 */
#include "Common/UI/Activation/SetAnimatorParamsOnStateEnter.h"

#include <ranges>

namespace Vellamir::Common {

void SetAnimatorParamsOnStateEnter::operator()(Engine::Animator& animator) const {
    // With "Run" true listed before "Run" false, false is written first and true stays.
    for (const auto& param : std::views::reverse(boolParams)) animator.SetBool(param.key, param.value);
    for (const auto& param : std::views::reverse(intParams)) animator.SetInteger(param.key, param.value);
    for (const auto& param : std::views::reverse(floatParams)) animator.SetFloat(param.key, param.value);
    for (const auto& trigger : std::views::reverse(triggerParams)) animator.SetTrigger(trigger);
}

}  // namespace Vellamir::Common
