/*
 * Holds the level and the text with which each booster is introduced, and looks them up by
 * booster. `BoosterButton` uses the level both to unlock and to start the hint.
 */
#include "WordSearch/Game/Boosters/BoosterTutorialConfig.h"

#include <algorithm>

#include "Common/Services/ResourcesTools.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"

namespace Vellamir::WordSearch {

BoosterTutorialConfig& BoosterTutorialConfig::Instance() {
    return *Common::ResourcesTools::GetSOInstanceOrThrow<BoosterTutorialConfig>();
}

const BoosterTutorialStepConfig& BoosterTutorialConfig::StepOf(BoosterType booster) const {
    // Finds the first match, so a second step for the same booster would never be used.
    const auto step = std::ranges::find(steps, booster, &BoosterTutorialStepConfig::boosterType);
    if (step == steps.end()) throw Engine::InvalidOperationError("No tutorial step for " + Engine::EnumName(booster));
    return *step;
}

void ConfigureBoosterTutorial(BoosterTutorialConfig& config) {
    // Replaces the whole list. The order is free, but a booster left out makes `StepOf` throw as
    // soon as its button asks.
    config.steps = {
        {BoosterType::HINT, 2, "Tutorial/Hint"},
        {BoosterType::ROTATE, 4, "Tutorial/Rotate"},
        {BoosterType::FAN, 6, "Tutorial/Fan"},
    };
}

}  // namespace Vellamir::WordSearch
