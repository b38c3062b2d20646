#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Keeps its object, a root, across scene loads.
class DOntDestroyHelper final : public Engine::Component {
private:
    void OnCreated() override { Owner().KeepAcrossScenes(); }
};

}  // namespace Vellamir::WordSearch
