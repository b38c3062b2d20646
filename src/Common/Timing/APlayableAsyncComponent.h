#pragma once

#include "Common/System/APlayableAsync.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

using APlayableAsyncComponent = APlayableAsync<Engine::Component>;

}  // namespace Vellamir::Common
