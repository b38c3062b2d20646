#pragma once

#include <string>

#include "Common/UI/Kit/Elements.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Engine {
class ScrollView;
class Toggle;
}  // namespace Vellamir::Engine

/// The parts of the kit that are pressed. All of them answer a press at once and carry their sound.
namespace Vellamir::Common::Kit {

struct ButtonLook {
    std::string term;
    /// Before the label. An "icon:" takes the label's colour.
    Engine::Sprite icon;
    Box box = Sized(Style::ButtonWidth, Style::ButtonHeight);
    float textSize = Style::HeadingText;
};

struct ButtonParts {
    SceneObject& object;
    Engine::Button& button;
    /// The coloured top, which sinks: a row that holds the icon and the label, and takes more.
    Engine::Image& face;
    Engine::Label& label;
};

/// A pill on a darker lip. It turns grey while it is not interactable.
ButtonParts PillButton(SceneObject& parent, std::string name, Engine::Color color, const ButtonLook& look = {});
/// Green: the way on.
ButtonParts PrimaryButton(SceneObject& parent, std::string name, const ButtonLook& look = {});
/// Purple, with a play icon unless given another: leads to an advert.
ButtonParts AdvertButton(SceneObject& parent, std::string name, ButtonLook look = {});
/// Pale, with ink text: the lesser choice on a card.
ButtonParts SecondaryButton(SceneObject& parent, std::string name, const ButtonLook& look = {});
/// Flat dark glass: the lesser choice on the gradient or a dimmed backdrop.
ButtonParts GlassButton(SceneObject& parent, std::string name, const ButtonLook& look = {});

/// A disc with an icon, which is its child "Icon".
Engine::Button& RoundButton(SceneObject& parent, std::string name, const Box& box, Engine::Sprite icon,
                            Engine::Color color = Style::Glass, Engine::Color iconColor = Style::White);

/// Makes any object, such as a card, a button over its whole rectangle. It shrinks a little while pressed.
Engine::Button& MakeButton(SceneObject& object);

/// An on/off switch, 170 x 110, whose knob slides and shows a tick or a cross.
Engine::Toggle& Switch(SceneObject& parent, std::string name, const Box& box = Sized(170, Style::TouchSize));

struct ScrollParts {
    Engine::ScrollView& view;
    /// As wide as the view. Give it a layout group; it then grows downward to fit.
    SceneObject& content;
};

/// A clipped area that scrolls vertically.
ScrollParts ScrollArea(SceneObject& parent, std::string name, const Box& box);

}  // namespace Vellamir::Common::Kit
