#include "WordSearch/Game/WordList/SecretWordListItem.h"

#include "Engine/Graphics/Label.h"

namespace Vellamir::WordSearch {

Engine::Task<> SecretWordListItem::SetWordFound(float duration, std::string /*prefix*/) {
    KeepWidth();
    return WordListItem::SetWordFound(duration, "");
}

void SecretWordListItem::UpdateSpecialWord() {
    wordText->SetText(MaskedWord("<sprite index=0>"));
}

}  // namespace Vellamir::WordSearch
