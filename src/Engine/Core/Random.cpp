/*
 * Gives each run one shared generator, which starts from seed 0.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {

Random& Random::Shared() {
    return PerRun<Random>();
}

}  // namespace Vellamir::Engine
