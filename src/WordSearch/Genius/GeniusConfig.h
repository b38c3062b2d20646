#pragma once

#include <string>

#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/JSONBoardConfig.h"
#include "WordSearch/Themes/ThemeDefinition.h"

/// The rules of the genius mode, which plays one scored board per theme.
namespace Vellamir::WordSearch::GeniusConfig {

std::string GetBoardId(const ThemeDefinition& theme);
/// Throws when the id is malformed or names no theme.
const ThemeDefinition& GetThemeDefinitionFromBoardId(const std::string& boardId);

/// Smaller, and with more time, on the player's first visit.
JSONBoardConfig GetJSONBoardConfig(const ThemeDefinition& theme);
BoardTask GetBoardConfig(ThemeDefinition theme);

}  // namespace Vellamir::WordSearch::GeniusConfig
