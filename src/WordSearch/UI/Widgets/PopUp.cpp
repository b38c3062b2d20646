/*
 * Subscribes the optional close button to `Close` at the start, and lets callers hide that button
 * in a chain of calls.
 */
#include "WordSearch/UI/Widgets/PopUp.h"

#include "Engine/Widgets/Button.h"

namespace Vellamir::WordSearch {

PopUp& PopUp::HideCloseButton() {
    if (closeButton) closeButton->Owner().SetActive(false);
    return *this;
}

void PopUp::OnStarted() {
    if (closeButton) closeButton->Clicked.Subscribe(this, [this] { Close(); });
}

}  // namespace Vellamir::WordSearch
