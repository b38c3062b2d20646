#pragma once

#include <vector>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The word list's row of stars, one for each star word.
class StarsInWordListCounter final : public Engine::Component {
public:
    struct StarInWordList {
        Engine::Handle<Engine::Image> image;
        bool found = false;
    };

    std::vector<StarInWordList> stars;
    Engine::Sprite starEnabledSprite;
    Engine::Sprite starDisabledSprite;

    /// The first update also decides how many slots show.
    void UpdateStars(int nStarWord, int nStarFoundWord, bool firstUpdate);
    /// Only paints them: they still count as found.
    void DisableAllStars();
    /// The first slot that is not found, else the last. Empty when there are no slots.
    Engine::Handle<Engine::SceneObject> GetNextStarFound() const;
};

}  // namespace Vellamir::WordSearch
