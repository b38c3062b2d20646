#pragma once

#include "Engine/Tasks/Task.h"
#include "WordSearch/GameOver/GameOverUserChoice.h"

namespace Vellamir::WordSearch::GameOverFlow {

/// The banner over the current game screen, an advert, then the popup. It never completes if the screen goes first.
Engine::Task<GameOverUserChoice> StartFlow(bool continueAllowed);

}  // namespace Vellamir::WordSearch::GameOverFlow
