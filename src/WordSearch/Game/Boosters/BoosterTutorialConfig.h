#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Asset.h"
#include "WordSearch/Game/BoosterType.h"

namespace Vellamir::WordSearch {

struct BoosterTutorialStepConfig {
    BoosterType boosterType = BoosterType::ROTATE;
    /// The adventure level on which the booster unlocks and is introduced.
    int level = 0;
    /// The term of the introduction.
    std::string localizationKey;
};

class BoosterTutorialConfig final : public Engine::Asset {
public:
    std::vector<BoosterTutorialStepConfig> steps;

    /// Throws when the resource is missing.
    static BoosterTutorialConfig& Instance();

    const std::vector<BoosterTutorialStepConfig>& Steps() const { return steps; }
    /// Throws when the booster has none.
    const BoosterTutorialStepConfig& StepOf(BoosterType booster) const;
};

/// Sets the steps that the game ships with.
void ConfigureBoosterTutorial(BoosterTutorialConfig& config);

}  // namespace Vellamir::WordSearch
