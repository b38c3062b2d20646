#pragma once

#include <vector>

#include "Common/Timing/TimeSpot.h"
#include "Engine/Json/JsonFwd.h"
#include "WordSearch/DailyChallenge/DailyChallengeConfig.h"

namespace Vellamir::WordSearch {

/// The configuration key "dailyChallengeChain". The fields are its JSON keys.
struct DailyChallengeChainConfig {
    /// For each challenge but the last.
    int basicCoinAmount = 0;
    int finalCoinAmount = 0;
    /// When the next challenge opens, on the day after a win.
    Common::TimeSpot timeSpotAvailability;
    std::vector<DailyChallengeConfig> dailyChallenges;

    /// Reads the key. What is missing or amiss is logged and replaced by the fallbacks of `GameSettings`; only a text
    /// without challenges throws.
    static DailyChallengeChainConfig Load(int nChallenge);
};

void from_json(const Engine::Json& json, DailyChallengeChainConfig& config);

}  // namespace Vellamir::WordSearch
