#pragma once

#include "Common/UI/Screens/AnimatedUIElement.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::WordSearch {

/// A popup of the publisher's, which stands outside the game: it lies above everything, neither obeys nor changes the
/// input lock, and stops the game's time while it is up. It opens by itself and destroys its object once closed.
class PublisherOverlay : public Common::AnimatedUIElement {
public:
    Engine::Handle<Engine::Button> closeButton;

protected:
    void OnCreated() override;
    void OnRemoved() override;

private:
    void OnTargetedStateUpdated() override {}
    void OnCurrentStateUpdated() override;
};

}  // namespace Vellamir::WordSearch
