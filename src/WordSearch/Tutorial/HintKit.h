#pragma once

#include <string>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Math/Rect.h"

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

/// Where an arrow lies about the point it is placed at, which it points down at when it is not turned.
enum class ArrowSide {
    /// Above the point, its tip on it.
    Outside,
    /// Below it, on what it points at: a crowded screen leaves no room above a target's edge.
    Inside,
};

/// An arrow that nudges what it points at: it bobs towards it twice, then rests for a few seconds, and again.
Engine::SceneObject& Arrow(Engine::SceneObject& parent, ArrowSide side = ArrowSide::Outside);
void SetArrowSide(Engine::SceneObject& arrow, ArrowSide side);
/// What an arrow on that side takes, bobbing included, in its own space.
Engine::Rect ArrowRoom(ArrowSide side);

}  // namespace Vellamir::WordSearch::HintKit
