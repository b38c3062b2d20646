#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::WordSearch {

/// The game's name on coloured tiles with its tag line, 300 high, hanging `top` below the top of `parent`.
Engine::SceneObject& AddLogo(Engine::SceneObject& parent, float top);

}  // namespace Vellamir::WordSearch
