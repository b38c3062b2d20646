#pragma once

#include "Common/UI/Kit/Elements.h"

namespace Vellamir::WordSearch {

/// The picture of an interface colour: a blob of paint. Colour the image that it returns.
inline Engine::Image& AddColorSwatch(Engine::SceneObject& parent, const Common::Kit::Box& box) {
    namespace Kit = Common::Kit;
    Engine::Image& swatch = Kit::Shape(parent, "Swatch", box, Common::Style::Accent);
    swatch.SetGradient(Common::Style::White, Common::Style::White.Shaded(0.8F));
    Engine::SceneObject& icon = Kit::Picture(swatch.Owner(), "Icon", {}, "icon:palette").Owner();
    icon.SetAnchors(Engine::Vector2(0.24F), Engine::Vector2(0.76F));
    return swatch;
}

}  // namespace Vellamir::WordSearch
