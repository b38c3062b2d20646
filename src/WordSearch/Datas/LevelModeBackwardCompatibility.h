#pragma once

#include <string>

#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::WordSearch::LevelModeBackwardCompatibility {

/// How save keys, localisation terms and reward ids spell a mode: "ADVENTURE", "DAILYCHALLENGE", "THEMES", "GENIUS".
std::string ToOldGameMode(LevelMode mode);

}  // namespace Vellamir::WordSearch::LevelModeBackwardCompatibility
