#pragma once

#include <filesystem>

/// Measurements of the whole game, played through the driver. They print their results.
namespace Vellamir::Bench {

/// `tessaly-bench game [HEIGHT [REPEATS]]`: the frames of a drag on the largest board, and of the way to every screen.
void MeasureGame(int windowHeight, int repeats);

/// `tessaly-bench save FOLDER`: writes the save of a player who has just left the largest board, and prints the seconds
/// that the start-up spends in its waits and animations, up to the end of the loading screen.
void WriteSave(const std::filesystem::path& folder);

}  // namespace Vellamir::Bench
