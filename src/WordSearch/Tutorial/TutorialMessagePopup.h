#pragma once

#include "Common/UI/Screens/MessagePopup.h"

namespace Vellamir::WordSearch {

/// Names the tutorial's last word, which the player finds unaided.
class TutorialMessagePopup final : public Common::MessagePopup {};

void TutorialMessagePopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
