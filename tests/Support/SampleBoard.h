#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Testing {

/// A screen as busy as the game's busiest, a board of 11 x 12 letters, made of nothing but graphics. Its letters are
/// the children of "Letters".
Engine::SceneObject& BuildSampleBoard();

}  // namespace Vellamir::Testing
