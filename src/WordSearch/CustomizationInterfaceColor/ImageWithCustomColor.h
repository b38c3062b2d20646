#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Marks the image of its object as one that takes the player's interface colour while a board is played.
class ImageWithCustomColor : public Engine::Component {
public:
    /// Both reach every instance that has been active.
    static void UpdateAll();
    static void ResetAll();

    virtual void UpdateWithCustomColor();
    virtual void UpdateWithInitialColor();

protected:
    void OnActivated() override;
};

}  // namespace Vellamir::WordSearch
