#pragma once

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::WordSearch {

/// The points of a word, which float up from the grid and then remove themselves.
class WordScore final : public Engine::Component {
public:
    std::string scoreTemplate = "{0} pts";
    Engine::Handle<Engine::Label> scoreText;

    void Show(Engine::Vector2 worldPosition, int score, Engine::Color outlineColor);
};

void WordScoreTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
