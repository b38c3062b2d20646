#pragma once

namespace Vellamir::WordSearch {

/// Adds every template, settings asset and scene of the game to this run.
void AddGameResources();

}  // namespace Vellamir::WordSearch
