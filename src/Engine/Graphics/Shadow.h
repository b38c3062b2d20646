#pragma once

#include "Engine/Graphics/Graphic.h"

namespace Vellamir::Engine {

/// A soft shadow, or a glow, under the graphic of its object. It fades with the graphic's alpha.
class Shadow final : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    float OffsetDistance() const { return offsetDistance_; }
    void SetOffsetDistance(float distance) { offsetDistance_ = distance; }
    /// Degrees clockwise from the right: 90, the default, is straight down.
    float OffsetAngle() const { return offsetAngle_; }
    void SetOffsetAngle(float degrees) { offsetAngle_ = degrees; }

    /// How far it reaches beyond the shape.
    float Size() const { return size_; }
    void SetSize(float size) { size_ = size; }
    /// From 0 (all of the size is a fade) to 1 (all of it is solid).
    float Spread() const { return spread_; }
    void SetSpread(float spread) { spread_ = spread; }

    /// Adds the shadow of `graphic`, whose mesh is `caster`.
    void Cast(Mesh& mesh, const Graphic& graphic, const Mesh& caster, const DrawArea& area) const;

private:
    Color color_ = Color::Hex(0x141A3C, 0.25F);
    float offsetDistance_ = 10;
    float offsetAngle_ = 90;
    float size_ = 24;
    float spread_ = 0;
};

}  // namespace Vellamir::Engine
