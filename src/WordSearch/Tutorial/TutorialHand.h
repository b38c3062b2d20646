#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Marks the game screen's pointing hand. Its object lies at the fingertip, and its first child is the picture.
class TutorialHand final : public Engine::Component {};

/// Inactive at first. It is drawn over the focus panel whatever its parent, and takes no touches.
TutorialHand& AddTutorialHand(Engine::SceneObject& parent);

}  // namespace Vellamir::WordSearch
