/*
 * Masks letters with the mystery character from the settings, and ignores any prefix when the word
 * is found.
 */
#include "WordSearch/Game/WordList/MysteryWordListItem.h"

#include "Engine/Text/Unicode.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {

Engine::Task<> MysteryWordListItem::SetWordFound(float duration, std::string /*prefix*/) {
    // Must precede the text change, or the row could resize.
    KeepWidth();
    return WordListItem::SetWordFound(duration, "");
}

void MysteryWordListItem::UpdateSpecialWord() {
    ShowMasked(MaskedWord(Engine::Unicode::Encode(GameSettings::MysteryCharacter())));
}

}  // namespace Vellamir::WordSearch
