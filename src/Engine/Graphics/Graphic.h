#pragma once

#include <optional>

#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/RoundedRect.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// What a graphic is asked to fill, in its object's own space.
struct DrawArea {
    Rect rect;
    /// The length of one window pixel, for smoothing edges.
    float pixel = 1;
};

/// Something drawn in its object's rectangle, under its children. An object shows only its first graphic.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// Multiplies all it draws; for states such as "pressed", which must not disturb its colour.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    /// Whether it takes touches, however transparent it is. Off by default.
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// Whether it spans the whole window in place of its rectangle, ignoring transforms and rectangular masks. Its own
    /// space is then the world.
    bool CoversWindow() const { return coversWindow_; }
    void SetCoversWindow(bool covers) { coversWindow_ = covers; }

    /// Whether rectangular masks above it leave it whole, such as the one that keeps the interface within the logical
    /// screen: for a wash of light behind a popup that should reach into a wider or taller window. Off by default.
    bool IgnoresMasks() const { return ignoresMasks_; }
    void SetIgnoresMasks(bool ignores) { ignoresMasks_ = ignores; }

    /// Adds its triangles, coloured, at the end of a mesh that ends with a plain run of its own; what the mesh held
    /// before stays as it is. Called for every frame drawn, so no change needs announcing; it must not change the
    /// scene. By default, a plain rectangle.
    virtual void FillMesh(Mesh& mesh, const DrawArea& area) const;
    /// Whether it takes a touch at a point that is known to be inside its rectangle and its masks.
    virtual bool Raycast(Vector2 /*worldPoint*/) const { return true; }
    /// Its shape within `rect`, if it is that simple; a shadow is then made from that and not from its pictures.
    virtual std::optional<RoundedRect> Shape(const Rect& /*rect*/) const { return std::nullopt; }

private:
    Color color_;
    Color tint_;
    bool raycastTarget_ = false;
    bool coversWindow_ = false;
    bool ignoresMasks_ = false;
};

}  // namespace Vellamir::Engine
