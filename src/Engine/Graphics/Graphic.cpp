/*
 * Draws the default graphic as a rounded rectangle given no radii.
 */
#include "Engine/Graphics/Graphic.h"

namespace Vellamir::Engine {

void Graphic::FillMesh(Mesh& mesh, const DrawArea& area) const {
    RoundedRect{area.rect}.AddFill(mesh, color_, area.pixel);
}

}  // namespace Vellamir::Engine
