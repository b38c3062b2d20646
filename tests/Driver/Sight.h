#pragma once

#include <span>

#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/PlacedGraphic.h"

/// What a player can see of what is drawn.
namespace Vellamir::Driving::Sight {

/// Not faded to nothing, nor squashed flat.
bool IsInSight(const Engine::PlacedGraphic& placed);

/// Where a label's letters are, which may be far less than its box.
Engine::Rect InkOf(const Engine::Label& label, const Engine::PlacedGraphic& placed);

/// Whether the first thing in sight at the point, from the front, is the object or a part of it: a text by its letters,
/// anything else by its rectangle. `all` is one `PlacedGraphic::All()`.
bool IsSeenAt(const Engine::SceneObject& object, Engine::Vector2 worldPoint,
              std::span<const Engine::PlacedGraphic> all);

}  // namespace Vellamir::Driving::Sight
