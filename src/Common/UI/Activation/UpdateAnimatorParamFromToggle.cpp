/*
 * Writes the toggle's state into a bool parameter whose name is worked out at each write. It
 * writes at the start, on each change of the toggle and whenever the name is set.
 */
#include "Common/UI/Activation/UpdateAnimatorParamFromToggle.h"

#include <utility>

#include "Common/Services/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Toggle.h"

namespace Vellamir::Common {

std::string UpdateAnimatorParamFromToggle::ParamName() const {
    return overrideDefaultParamName_.empty() ? DEFAULT_PARAM_NAME : overrideDefaultParamName_;
}

void UpdateAnimatorParamFromToggle::SetOverrideDefaultParamName(std::string name) {
    overrideDefaultParamName_ = std::move(name);
    if (overrideDefaultParamName_.empty()) {
        // The override is already empty here, so `ParamName` gives the default, "IsOn".
        Log::Warning("Setting null to OverrideDefaultParamName = back to default value (\"" + ParamName() + "\")");
    }
    // Only the parameter of the new name is written; that of the former name keeps its last value.
    UpdateAnimator();
}

void UpdateAnimatorParamFromToggle::UpdateAnimator() {
    Get<Engine::Animator>()->SetBool(ParamName(), Get<Engine::Toggle>()->IsOn());
}

void UpdateAnimatorParamFromToggle::OnStarted() {
    Get<Engine::Toggle>()->ValueChanged.Subscribe(this, &UpdateAnimatorParamFromToggle::UpdateAnimator);
    UpdateAnimator();
}

}  // namespace Vellamir::Common
