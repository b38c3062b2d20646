/*
 * Keeps a star before the word, both while it is sought and once found.
 */
#include "WordSearch/Game/WordList/StarWordListItem.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Layout/LinearLayout.h"

namespace Vellamir::WordSearch {

void StarWordListItem::Setup(const WordPosition& wordPosition) {
    WordListItem::Setup(wordPosition);
    // Must follow the base `Setup`, which writes the bare word.
    UpdateSpecialWord();
}

Engine::Task<> StarWordListItem::SetWordFound(float duration, std::string /*prefix*/) {
    // Replaces the caller's prefix, as `WordList` passes an empty one.
    return WordListItem::SetWordFound(duration, STAR_PREFIX);
}

void StarWordListItem::UpdateSpecialWord() {
    wordText->SetText(STAR_PREFIX + Word());
}

void StarWordListItem::OnStarted() {
    hLayout->Edit().padding.left = static_cast<float>(negativePaddingForStarCharacter);
}

}  // namespace Vellamir::WordSearch
