#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Canvas;
class Image;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// A dark backdrop for lifted elements. It fades in, and goes at once.
class HighlightToolBackground final : public Engine::Component {
public:
    /// May be absent.
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Image> image;
    Engine::Color hiddenColor = Engine::Color::Clear();
    Engine::Color shownColor;

    void Show();
    void Hide();

private:
    Engine::Tween fade_;
};

}  // namespace Vellamir::WordSearch
