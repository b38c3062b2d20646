/*
 * Shrinks its object to whichever caps are switched on, each axis by itself, and never enlarges
 * it.
 */
#include "Common/UI/Layout/MaxSizeUIElement.h"

namespace Vellamir::Common {

void MaxSizeUIElement::UpdateView() {
    if (useMaxWidth && Owner().Size().x > maxWidth) Owner().SetSize(Engine::Axis::Horizontal, maxWidth);
    if (useMaxHeight && Owner().Size().y > maxHeight) Owner().SetSize(Engine::Axis::Vertical, maxHeight);
}

}  // namespace Vellamir::Common
