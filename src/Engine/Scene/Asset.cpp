#include "Engine/Scene/Asset.h"

#include "Engine/Core/EngineLog.h"

namespace Vellamir::Engine {

void Asset::Activate() {
    Guarded([this] { OnActivated(); });
}

}  // namespace Vellamir::Engine
