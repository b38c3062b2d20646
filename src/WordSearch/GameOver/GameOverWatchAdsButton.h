#pragma once

#include "Common/Ads/WatchAdsButton.h"

namespace Vellamir::WordSearch {

/// Its placement names the mode of the board: "Themes_game_over_screen".
class GameOverWatchAdsButton final : public Common::WatchAdsButton {
private:
    void OnStarted() override;
};

}  // namespace Vellamir::WordSearch
