#pragma once

#include <string_view>

#include "Engine/Math/Color.h"
#include "WordSearch/Datas/BoardTypes.h"
#include "WordSearch/Datas/Vector2Short.h"

namespace Vellamir::WordSearch {

/// The boards and the rewards of the themes mode at one difficulty.
struct DifficultySetting {
    Difficulty difficulty = Difficulty::Easy;
    std::string_view title;
    Vector2Short size;
    int maxNbWords = 0;
    int nNonListedWord = 0;
    int nSecretWord = 0;
    int nMysteryWord = 0;
    int nStarWord = 0;
    Engine::Color color;
    int nbWinsToCompleteTheme = 0;
    int themeCompletionCoinRewardIfNoCost = 0;
    float themeCompletionCoinRewardFromCostMultiplier = 0;
};

}  // namespace Vellamir::WordSearch
