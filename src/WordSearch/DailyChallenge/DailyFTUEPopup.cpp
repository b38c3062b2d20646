/*
 * Fills a popup frame with a line of text, a row of gift pictures ending in a chest, and the
 * button handed to the popup as its close button.
 */
#include "WordSearch/DailyChallenge/DailyFTUEPopup.h"

#include "Common/UI/Kit/Kit.h"
#include "WordSearch/DailyChallenge/DailyChain.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

void DailyFTUEPopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.titleTerm = "Daily/FirstWinTitle", .picture = "cup-won"});
    Kit::Paragraph(frame.card, "Text", "Daily/FirstWinText");

    SceneObject& prizes = Kit::Row(frame.card, "Prizes", {}, {.spacing = 14, .alignment = Anchor::Bottom});
    for (const std::string gift : DailyGiftPictures) {
        // The comparison is by value, so a later entry equal to the first would be drawn open as
        // well.
        Kit::Picture(prizes, "Gift", Kit::Sized(130, 130), gift == DailyGiftPictures.front() ? gift + "-open" : gift);
    }
    Kit::Picture(prizes, "Chest", Kit::Sized(180, 180), "chest");

    root.Add<DailyFTUEPopup>().closeButton =
        Kit::PrimaryButton(frame.card, "Close", {.term = "Daily/FirstWinClose"}).button;
}

}  // namespace Vellamir::WordSearch
