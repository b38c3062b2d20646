#pragma once

#include <string>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"

/// What the tutorial and the first-time hints are drawn with, so that they all look alike.
namespace Vellamir::WordSearch::HintKit {

struct BubbleParts {
    Engine::SceneObject& card;
    Engine::Image& picture;
    Engine::Label& text;
};

/// A centred card with a picture beside its text. It grows about its pivot to fit the text.
BubbleParts Bubble(Engine::SceneObject& parent, std::string name, Engine::Sprite picture, float width = 880);

/// The room that an arrow needs behind its tip.
inline constexpr float ArrowReach = 150;

/// An object at the tip of a bobbing arrow, which points down.
Engine::SceneObject& Arrow(Engine::SceneObject& parent);

}  // namespace Vellamir::WordSearch::HintKit
