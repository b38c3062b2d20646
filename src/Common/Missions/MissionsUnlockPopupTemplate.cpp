/*
 * Builds the popup under the given root from a frame, a message, a row of prize pictures and a
 * button that UnlockPopup receives as its closeButton.
 */
#include "Common/Missions/MissionsManager.h"
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/UnlockPopup.h"

namespace Vellamir::Common {

using namespace Engine;
using namespace Kit;

void MissionsUnlockPopupTemplate(SceneObject& root) {
    SceneObject& card = PopupFrame(root, {.titleTerm = "Missions/UnlockedTitle", .picture = "target"}).card;
    Paragraph(card, "Message", "Missions/UnlockedBody");

    // Four shapes of 140 and three gaps of 28 take 644 of the width.
    SceneObject& prizes = Row(card, "Prizes", Sized(Style::PopupInnerWidth, 150), {.spacing = 28});
    for (const char* prize : {"coin", "star", "hint", "fan"}) {
        Picture(Shape(prizes, prize, Sized(140, 140), Style::Track).Owner(), "Picture", Sized(96, 96), prize);
    }
    root.Add<UnlockPopup>().closeButton = PrimaryButton(card, "Close", {.term = "Missions/UnlockedButton"}).button;
}

}  // namespace Vellamir::Common
