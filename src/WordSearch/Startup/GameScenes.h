#pragma once

namespace Vellamir::WordSearch {

inline constexpr int BootSceneIndex = 0;
inline constexpr int GameSceneIndex = 1;

/// Adds both scenes to this run, under those indexes.
void AddGameScenes();

}  // namespace Vellamir::WordSearch
