#pragma once

namespace Vellamir::WordSearch {

/// How far the player is through a mode's first-time hints. It is saved as its number.
enum class GameModesFTUEState { UNKNOWN = 0, TODO = 1, SKIPPED = 2, COMPLETED = 3, DONE = 4 };

}  // namespace Vellamir::WordSearch
