/*
 * Places the object at distFromCenter along the middle direction of the sector found among its
 * parents; without such a sector it logs an error and moves nothing.
 */
#include "Common/RandomSelector/UISectorLayoutElement.h"

#include "Common/RandomSelector/UIAnnulusSector.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

using namespace Engine;

void UISectorLayoutElement::UpdateView() {
    const auto sector = Owner().GetInParents<UIAnnulusSector>();
    if (!sector) return Log::Exception(Error("Parent should have an UIAnnulusSector Component"));

    Owner().SetAnchors(Anchor::Center, Anchor::Center);
    // Centres the object sideways only; the pivot's height stays as it was set.
    Owner().SetPivot({0.5F, Owner().Pivot().y});
    Owner().SetAnchoredPosition(DirectionOf(sector->angleOffset) * distFromCenter);
}

}  // namespace Vellamir::Common
