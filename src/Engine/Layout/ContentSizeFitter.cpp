/*
 * Sets its object to the preferred size along each axis that `fit_` covers, leaving it alone when
 * there is no preference.
 */
#include "Engine/Layout/ContentSizeFitter.h"

#include "Engine/Layout/ILayoutElement.h"

namespace Vellamir::Engine {

void ContentSizeFitter::ApplyLayout(Axis axis) {
    if (fit_ == (axis == Axis::Horizontal ? Fit::Height : Fit::Width)) return;
    if (const auto size = LayoutRequest::Of(Owner(), axis).preferred) Owner().SetSize(axis, *size);
}

}  // namespace Vellamir::Engine
