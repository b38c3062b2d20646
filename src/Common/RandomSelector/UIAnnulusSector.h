#pragma once

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Sprite.h"

namespace Vellamir::Common {

/// One sector of a ring about its object's pivot, as wide across as the object is high. It takes touches only inside
/// itself. Angles are in degrees, anticlockwise from the object's x axis.
class UIAnnulusSector final : public Engine::Graphic {
public:
    /// Runs along the sector, with its top at the outer edge.
    Engine::Sprite activeSprite;
    float angle = 10;
    /// The direction of its middle.
    float angleOffset = 0;
    /// The outer edge is cut into as many whole chords of this arc length as fit; with none, nothing is drawn.
    float maxSegment = 60;
    /// The inner radius.
    float innerOffset = 0;
    /// The share of the sprite's width that the inner edge spans.
    float uvInnerFactor = 1;

    UIAnnulusSector() { SetRaycastTarget(true); }

    void FillMesh(Engine::Mesh& mesh, const Engine::DrawArea& area) const override;
    bool Raycast(Engine::Vector2 worldPoint) const override;
};

/// The unit vector at an angle.
Engine::Vector2 DirectionOf(float degrees);
/// The smaller angle between two directions, from 0 to 180.
float AngleBetween(float degrees, float otherDegrees);

}  // namespace Vellamir::Common
