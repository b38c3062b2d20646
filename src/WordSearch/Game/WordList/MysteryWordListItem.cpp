#include "WordSearch/Game/WordList/MysteryWordListItem.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {

Engine::Task<> MysteryWordListItem::SetWordFound(float duration, std::string /*prefix*/) {
    KeepWidth();
    return WordListItem::SetWordFound(duration, "");
}

void MysteryWordListItem::UpdateSpecialWord() {
    KeepWidth();
    wordText->SetText(MaskedWord(Engine::Unicode::Encode(GameSettings::MysteryCharacter())));
}

}  // namespace Vellamir::WordSearch
