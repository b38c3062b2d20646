/*
 * Gives each mode a fixed spelling. Saves and reward ids are keyed by these texts, so changing one
 * loses what was stored under it.
 */
#include "WordSearch/Datas/LevelModeBackwardCompatibility.h"

#include "Engine/Core/Enum.h"

namespace Vellamir::WordSearch {

std::string LevelModeBackwardCompatibility::ToOldGameMode(LevelMode mode) {
    switch (mode) {
        case LevelMode::Adventure: return "ADVENTURE";
        case LevelMode::Challenge: return "DAILYCHALLENGE";
        case LevelMode::Themes: return "THEMES";
        case LevelMode::Genius: return "GENIUS";
    }
    return Engine::EnumName(mode);
}

}  // namespace Vellamir::WordSearch
