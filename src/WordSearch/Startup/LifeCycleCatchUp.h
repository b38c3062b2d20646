#pragma once

#include "Common/LifeCycle/UserLifeCycle.h"

namespace Vellamir::WordSearch {

/// Guesses, from the level, the past of a player whose save is older than the life-cycle record.
Common::UserLifeCycle CatchUpLifeCycle();

}  // namespace Vellamir::WordSearch
