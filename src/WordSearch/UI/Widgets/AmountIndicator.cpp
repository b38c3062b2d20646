/*
 * Writes an amount into the label, which must be set first; numbers become plain digits and go
 * through the string overload.
 */
#include "WordSearch/UI/Widgets/AmountIndicator.h"

#include "Engine/Graphics/Label.h"

namespace Vellamir::WordSearch {

void AmountIndicator::SetAmount(int amount) {
    SetAmount(std::to_string(amount));
}

void AmountIndicator::SetAmount(std::string amount) {
    text->SetText(std::move(amount));
}

}  // namespace Vellamir::WordSearch
