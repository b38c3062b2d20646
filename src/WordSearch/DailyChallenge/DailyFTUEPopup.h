#pragma once

#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::WordSearch {

/// Congratulates the player on a first daily win, and tells what the chain holds.
class DailyFTUEPopup final : public PopUp {};

void DailyFTUEPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
