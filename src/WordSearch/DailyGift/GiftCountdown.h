#pragma once

#include "Common/UI/Text/TimeSpanViewUpdater.h"
#include "Engine/Graphics/Label.h"

namespace Vellamir::WordSearch {

/// Makes `label` count down to the next gift, for as long as the updater is enabled.
Common::TimeSpanViewUpdater& AddGiftCountdown(Engine::Label& label);

}  // namespace Vellamir::WordSearch
