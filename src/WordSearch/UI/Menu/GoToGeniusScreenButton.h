#pragma once

#include "WordSearch/UI/Menu/GoToGameModeButton.h"

namespace Vellamir::WordSearch {

/// Opens the genius screen or, while that is locked, says when it unlocks.
class GoToGeniusScreenButton final : public GoToGameModeButton {
private:
    void GoToButton_OnClick() override;
};

}  // namespace Vellamir::WordSearch
