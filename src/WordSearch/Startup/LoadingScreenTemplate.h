/*
 * Declares the function that builds the loading screen under a root.
 */
#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::WordSearch {

void LoadingScreenTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
