#pragma once

#include <string>

#include "Engine/Json/JsonFwd.h"
#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::WordSearch {

/// One board of the daily chain. The fields are its JSON keys; a count or a size of 0 or less asks for the fallback of
/// `GameSettings`.
struct DailyChallengeConfig {
    std::string themeID;
    int nWord = 0;
    int width = 0;
    int height = 0;
    BoardMode mode = BoardMode::Normal;
    BoardCombinaisonMode combinaisonMode = BoardCombinaisonMode::None;
    /// In seconds.
    float time = 0;
    float blocksFillRatio = 0;
};

void to_json(Engine::Json& json, const DailyChallengeConfig& config);
void from_json(const Engine::Json& json, DailyChallengeConfig& config);

}  // namespace Vellamir::WordSearch
