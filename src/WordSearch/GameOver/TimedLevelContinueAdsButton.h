#pragma once

#include "Common/Ads/WatchAdsButton.h"

namespace Vellamir::WordSearch {

/// Offers more time on a timed level, under one placement for every mode.
class TimedLevelContinueAdsButton final : public Common::WatchAdsButton {
private:
    void OnStarted() override {
        WatchAdsButton::OnStarted();
        placement = "vrx_timed_level_continue";
    }
};

}  // namespace Vellamir::WordSearch
