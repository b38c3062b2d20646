#pragma once

#include "Common/System/APlayableAsync.h"
#include "Common/UI/Screens/BaseScreen.h"

namespace Vellamir::Common {

/// A screen that plays and pauses, whether it is open or closed.
using APlayableScreen = APlayableAsync<BaseScreen>;

}  // namespace Vellamir::Common
