#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Engine {

class Label;
struct PlacedGraphic;

/// The object of the topmost graphic that takes a touch at the point; empty when none does.
Handle<SceneObject> HitTest(Vector2 worldPoint);
/// For many points: `all` is one `PlacedGraphic::All()`.
Handle<SceneObject> HitTest(Vector2 worldPoint, std::span<const PlacedGraphic> all);

/// The labels with a text that are drawn now, back to front: not hidden, transparent, shrunk to nothing, masked away or
/// outside the window. One that is merely covered by something else counts.
std::vector<Handle<Label>> VisibleLabels();

}  // namespace Vellamir::Engine
