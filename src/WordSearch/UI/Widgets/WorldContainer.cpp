/*
 * Fills the two labels of a heading, which must be set first; levels 1 and 20 read "Levels 1 -
 * 20".
 */
#include "WordSearch/UI/Widgets/WorldContainer.h"

#include <fmt/format.h>

#include "Engine/Graphics/Label.h"

namespace Vellamir::WordSearch {

void WorldContainer::Setup(std::string world, int minLevel, int maxLevel) {
    worldName->SetText(std::move(world));
    levels->SetText(fmt::format("Levels {} - {}", minLevel, maxLevel));
}

}  // namespace Vellamir::WordSearch
