/*
 * Computes a parameter's number from its name when the initialisation queue calls for it, with
 * NoHash doubling as the mark for "not computed yet".
 */
#include "Common/Services/HashParam.h"

#include "Common/Services/InitializeService.h"
#include "Engine/Animation/Animator.h"

namespace Vellamir::Common {

InitializationState HashParam::InitializationState() const {
    return paramHash_ == NoHash ? InitializationState::None : InitializationState::Initialized;
}

void HashParam::OnActivated() {
    // Drops a number left from an earlier activation, so the state reads None again.
    paramHash_ = NoHash;
    InitializeService::Add(this);
}

int AnimatorHashParam::GetHash() const {
    return Engine::AnimatorId(paramName).hash;
}

int ShaderHashParam::GetHash() const {
    return Engine::AnimatorId(paramName).hash;
}

}  // namespace Vellamir::Common
