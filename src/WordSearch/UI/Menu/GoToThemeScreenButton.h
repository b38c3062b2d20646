#pragma once

#include "WordSearch/UI/Menu/GoToGameModeButton.h"

namespace Vellamir::WordSearch {

/// Opens the themes screen or, while that is locked, says when it unlocks.
class GoToThemeScreenButton final : public GoToGameModeButton {
private:
    void GoToButton_OnClick() override;
};

}  // namespace Vellamir::WordSearch
