#pragma once

#include <array>

namespace Vellamir::Soak {

/// Levels to start at: a fresh install, just before each booster, feature, mode and kind of board, and the late game.
inline constexpr std::array Stages{1, 2, 3, 5, 6, 7, 8, 11, 12, 14, 15, 20, 26, 29, 30, 32, 60, 95, 119, 400};

/// Writes the save of a player who is about to play `level` and has seen the hints of the levels before it. For level 1
/// it writes nothing. Before the first frame of a run.
void SavePlayerAt(int level, int coins);

}  // namespace Vellamir::Soak
