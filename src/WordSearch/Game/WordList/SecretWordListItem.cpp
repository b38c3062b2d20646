/*
 * Masks letters with a sprite tag, and holds the width so that revealing the word leaves the row
 * still.
 */
#include "WordSearch/Game/WordList/SecretWordListItem.h"

namespace Vellamir::WordSearch {

Engine::Task<> SecretWordListItem::SetWordFound(float duration, std::string /*prefix*/) {
    KeepWidth();
    return WordListItem::SetWordFound(duration, "");
}

void SecretWordListItem::UpdateSpecialWord() {
    ShowMasked(MaskedWord("<sprite index=0>"));
}

}  // namespace Vellamir::WordSearch
