/*
 * Turns the enum name of a board modifier into a spaced title, once, at the start; a mode set
 * later leaves the text alone.
 */
#include "WordSearch/UI/Board/CombinaisonItem.h"

#include "Engine/Core/Enum.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Text/Strings.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {

void CombinaisonItem::OnStarted() {
    const std::string name = combinaisonMode == BoardCombinaisonMode::None ? GameSettings::NoneGameModifierName()
                                                                           : Engine::EnumName(combinaisonMode);
    std::string words;
    for (const char letter : name) {
        // Each capital gets a space before it: "BlocksOnTheGrid" becomes " Blocks On The Grid",
        // whose leading space the trim removes.
        if (letter >= 'A' && letter <= 'Z') words += ' ';
        words += letter;
    }
    title->SetText(std::string(Engine::Strings::Trim(words)));
}

}  // namespace Vellamir::WordSearch
