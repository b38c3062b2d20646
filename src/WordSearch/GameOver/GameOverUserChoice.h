/*
 * The two answers that end the game over popup.
 */
#pragma once

namespace Vellamir::WordSearch {

enum class GameOverUserChoice { Restart = 0, Continue = 1 };

}  // namespace Vellamir::WordSearch
