#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "WordSearch/Tutorial/HintKit.h"

namespace Vellamir::Engine {
class Button;
class Canvas;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Darkens the screen and points at one button, with an optional text. A tap anywhere closes it.
class FTUEPopup final : public Engine::Component {
public:
    /// The edge of the target that the arrow points at.
    enum class ArrowPosition { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    /// Above the arrow, or in the middle of the screen.
    enum class TextPosition { Follow = 0, Center = 1 };

    Engine::Handle<Engine::Canvas> highlightBackground;
    Engine::Handle<Engine::SceneObject> textContainer;
    /// Lies at its tip, and points down when it is not turned.
    Engine::Handle<Engine::SceneObject> arrow;
    Engine::Handle<Engine::Label> content;
    Engine::Handle<Engine::Button> backgroundButton;

    /// An empty `message` shows no bubble.
    void Init(const std::string& message, Engine::Button& target, int backgroundLayer, TextPosition textPosition,
              ArrowPosition arrowPosition);
    /// A second call does nothing.
    void Close();

private:
    void OnLateFrame() override;

    /// Picks where along the target's edge, and on which side of it, the arrow lies, so that it covers no text at
    /// all and no control but the target.
    void ChooseArrowPlace();
    void PlaceArrow();
    void PlaceText();
    bool CoversNothingOnItsWay(HintKit::ArrowSide side) const;

    Engine::Handle<Engine::Button> target_;
    ArrowPosition arrowPosition_ = ArrowPosition::Top;
    /// From one end of the edge to the other.
    float along_ = 0.5F;
    TextPosition textPosition_ = TextPosition::Follow;
    /// The bubble's anchored position at `Init`.
    Engine::Vector2 textOffset_{};
    bool closed_ = false;
};

void FTUEPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
