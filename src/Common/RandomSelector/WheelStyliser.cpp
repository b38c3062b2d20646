/*
 * Sizes the wheel to the list of styles, then gives each sector the colour and icon of the style
 * at its index.
 */
#include "Common/RandomSelector/WheelStyliser.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::Common {

using namespace Engine;

void AWheelStyliser::ApplyStyle() {
    const auto styles = SectorStyles();
    // Must come before the loop: it makes the counts equal, so every sector index is also valid in
    // styles.
    Wheel().SetNSector(static_cast<int>(styles.size()));
    for (int index = 0; index < Wheel().NSector(); ++index) {
        UIAnnulusSector& sector = Wheel().GetSectorAt(index);
        sector.SetColor(styles[index].color);
        // A sector without an image still gets its colour.
        if (const auto icon = sector.Owner().GetInChildren<Image>()) icon->SetSprite(styles[index].iconSprite);
    }
}

void AWheelStyliser::ApplyStyleForSelectedChallenge(int /*selectedIndex*/) {
    throw NotImplementedError(
        "The styliser has no look for a selection. Action: override ApplyStyleForSelectedChallenge");
}

}  // namespace Vellamir::Common
