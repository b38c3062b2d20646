/*
 * Switches a button and its optional overlay together, so that the overlay is active exactly while
 * the button is off, and hides the button separately through its alpha.
 */
#include "WordSearch/UI/Widgets/ButtonEnablable.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::WordSearch {

void ButtonEnablable::SetInteractable(bool value) {
    isInteractable_ = value;
    Get<Engine::Button>()->SetInteractable(value);
    if (disabledColorFilter) disabledColorFilter->SetActive(!value);
}

void ButtonEnablable::Show(bool value) {
    Owner().GetOrAdd<Engine::CanvasGroup>().SetAlpha(value ? 1 : 0);
}

}  // namespace Vellamir::WordSearch
