#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Lets `HighlightTools` find its object by an id, while it is active.
class HighlightableUIElement final : public Engine::Component {
public:
    std::string ID;

    /// Of several with that id, the last activated. Throws `KeyNotFoundError`.
    static Engine::SceneObject& Get(const std::string& id);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRemoved() override { OnDeactivated(); }
};

}  // namespace Vellamir::WordSearch
