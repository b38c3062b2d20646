/*
 * Looks up one description that all backgrounds share, whatever picture they show.
 */
#include "WordSearch/Datas/Rewards/BackgroundReward.h"

#include "Engine/Text/Localization.h"

namespace Vellamir::WordSearch {

std::optional<std::string> BackgroundReward::Description() const {
    return Engine::Localization::TryTranslate("NewBackground");
}

}  // namespace Vellamir::WordSearch
