#pragma once

#include <string>
#include <vector>

#include "Common/Serializables/KeyValue.h"
#include "Engine/Animation/Animator.h"

namespace Vellamir::Common {

/// A state's `onEnter` behaviour that sets parameters. Of two entries with one name, the earlier holds.
struct SetAnimatorParamsOnStateEnter {
    std::vector<KeyValue<std::string, bool>> boolParams;
    std::vector<KeyValue<std::string, int>> intParams;
    std::vector<KeyValue<std::string, float>> floatParams;
    std::vector<std::string> triggerParams;

    void operator()(Engine::Animator& animator) const;
};

}  // namespace Vellamir::Common
