#pragma once

#include <vector>

#include "content/Files.h"
#include "content/Table.h"
#include "content/Themes.h"

namespace Vellamir::Content {

/// The game's board recipes, one per level. A level takes its words from its theme, unless rows of `layouts` place
/// them by hand.
Json BuildLevels(const std::vector<Row>& levels, const std::vector<Row>& layouts, const std::vector<Theme>& themes);

}  // namespace Vellamir::Content
