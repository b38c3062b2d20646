#pragma once

#include "Common/RandomSelector/RandomSelectorInterfaces.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// Always chooses the same sector.
class DumbRandomSelector final : public Engine::Asset, public IRandomSelector {
public:
    int random = 0;

    int GetNextRandom() override { return random; }
};

}  // namespace Vellamir::Common
