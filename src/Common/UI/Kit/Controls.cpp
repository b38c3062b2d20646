/*
 * Assembles buttons, switches and scroll areas from nodes, shapes and widgets. The pill, primary,
 * advert and secondary buttons all go through `LippedButton`, whose face sinks under a press,
 * while the glass and round ones go through `MakeButton` and shrink. Handlers of `StateChanged`
 * redraw the parts and hold references to them, so the parts must live as long as their control.
 */
#include "Common/UI/Kit/Controls.h"

#include "Common/Sounds/ButtonSoundPlayer.h"
#include "Common/Sounds/ToggleSoundPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/TouchArea.h"

namespace Vellamir::Common::Kit {
namespace {

using namespace Engine;

/// Makes the object's whole rectangle take touches.
void CatchTouches(SceneObject& object) {
    // A graphic that is already there is reused; otherwise the added `TouchArea` is the graphic
    // that the next line finds.
    if (!object.Peek<Graphic>()) object.Add<TouchArea>();
    object.Get<Graphic>()->SetRaycastTarget(true);
}

// Both ways of making a button come through here, so touches and the click sound are set up in one
// place.
Button& AddButton(SceneObject& object) {
    CatchTouches(object);
    auto& button = object.Add<Button>();
    ButtonSoundPlayer::AddTo(object);
    return button;
}

/// Draws a control now and after each change of its state.
void Dress(Selectable& control, const std::function<void()>& draw) {
    control.StateChanged.Subscribe(&control, draw);
    draw();
}

Label& AddCaption(SceneObject& face, const ButtonLook& look, Color color) {
    face.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = 16, .padding = Margins::Sides(28, 0)});
    if (look.icon) {
        // A text size of 40 gives an icon of 46 by 46.
        const float side = look.textSize * 1.15F;
        // Sprites named "icon:" take the colour of the text; others are tinted white, which keeps
        // their own colours.
        const bool isIcon = look.icon.Name().starts_with("icon:");
        Picture(face, "Icon", Sized(side, side), look.icon, isIcon ? color : Style::White);
    }
    return Text(face, "Text", {}, {.term = look.term, .size = look.textSize, .color = color});
}

ButtonParts LippedButton(SceneObject& parent, std::string name, const ButtonLook& look, Color color, Color textColor) {
    // The lip starts 12 below the top and the face ends 12 above the bottom, so the two are
    // equally tall and the lip shows as a strip of 12 under the face.
    constexpr float Lip = 12;
    constexpr float Sink = 9;
    SceneObject& object = Node(parent, std::move(name), look.box);
    Button& button = AddButton(object);
    Image& lip = Shape(object, "Lip", Filling({.top = Lip}), color);
    lip.Owner().Add<Shadow>().SetSize(16);
    Image& face = Shape(object, "Face", Filling({.bottom = Lip}), color);

    // The captured references name the button and the images themselves, not locals, so they hold
    // after this function returns; `color` is a parameter and must be copied.
    Dress(button, [&button, &lip, &face, color] {
        const Color shown = button.IsInteractable() ? color : Style::Disabled;
        face.SetColor(shown);
        lip.SetColor(shown.Shaded(0.76F));
        // The face's margin puts its centre at 12 / 2 = 6. Pressed, it goes to 6 - 9 = -3, while
        // the lip's centre is at -6, so 3 of the lip still show.
        face.Owner().SetAnchoredPosition({0, Lip / 2 - (button.IsPressed() ? Sink : 0)});
    });
    // The caption is a child of the face and so sinks with it.
    return {object, button, face, AddCaption(face.Owner(), look, textColor)};
}

}  // namespace

ButtonParts PillButton(SceneObject& parent, std::string name, Color color, const ButtonLook& look) {
    return LippedButton(parent, std::move(name), look, color, Style::White);
}

ButtonParts PrimaryButton(SceneObject& parent, std::string name, const ButtonLook& look) {
    return PillButton(parent, std::move(name), Style::Go, look);
}

ButtonParts AdvertButton(SceneObject& parent, std::string name, ButtonLook look) {
    // `look` is a copy, so the caller's stays without an icon.
    if (!look.icon) look.icon = "icon:play_circle_outline";
    return PillButton(parent, std::move(name), Style::Advert, look);
}

ButtonParts SecondaryButton(SceneObject& parent, std::string name, const ButtonLook& look) {
    return LippedButton(parent, std::move(name), look, Style::Track, Style::Ink);
}

ButtonParts GlassButton(SceneObject& parent, std::string name, const ButtonLook& look) {
    SceneObject& object = Node(parent, std::move(name), look.box);
    Button& button = MakeButton(object);
    // The face is a child of the button's object, so it shrinks with it when pressed.
    Image& face = Shape(object, "Face", {}, Style::Glass.WithAlpha(0.62F));
    face.SetOutline(Style::White.WithAlpha(0.35F), 3);
    return {object, button, face, AddCaption(face.Owner(), look, Style::White)};
}

Button& RoundButton(SceneObject& parent, std::string name, const Box& box, Sprite icon, Color color, Color iconColor) {
    SceneObject& disc = Shape(parent, std::move(name), box, color).Owner();
    // Only an opaque disc gets a shadow, which would show through a translucent one.
    if (color.a == 1) disc.Add<Shadow>().SetSize(16);
    SceneObject& picture = Picture(disc, "Icon", {}, std::move(icon), iconColor).Owner();
    // The icon spans 0.78 - 0.22 = 0.56 of the disc, for example 56 on a disc of 100.
    picture.SetAnchors(Vector2(0.22F), Vector2(0.78F));
    // The disc already carries its image, so that image takes the touches and no separate area is
    // added to the disc.
    return MakeButton(disc);
}

Button& MakeButton(SceneObject& object) {
    constexpr float PressedScale = 0.95F;
    Button& button = AddButton(object);

    // While it is shrunk this keeps its full size touchable, or a press near the edge would be released outside it.
    SceneObject& reach = Node(object, "Reach").Stretch();
    // Keeps a layout group on the button from giving this child a place in its row.
    LayoutElement::Ignore(reach);
    reach.Add<TouchArea>();
    // Under the pressed scale this gives 0.95 / 0.95 = 1, the button's full size.
    reach.SetScale(1 / PressedScale);
    reach.SetActive(false);

    // Other changes of state leave the scale alone: a tween may be using it.
    button.StateChanged.Subscribe(&button, [&button, &object, &reach] {
        // Whether `reach` is active records the last pressed state, so only a real press or
        // release passes.
        if (reach.IsActive() == button.IsPressed()) return;
        reach.SetActive(button.IsPressed());
        object.SetScale(button.IsPressed() ? PressedScale : 1);
    });
    return button;
}

Toggle& Switch(SceneObject& parent, std::string name, const Box& box) {
    // The knob's centre rests 38 from the middle: half the track less half the knob is 82 - 36 =
    // 46, which leaves a gap of 8 at the end, the same as above and below, (88 - 72) / 2.
    constexpr float Travel = 38;
    SceneObject& object = Node(parent, std::move(name), box);
    CatchTouches(object);
    auto& toggle = object.Add<Toggle>();
    ToggleSoundPlayer::AddTo(object);

    Image& track = Shape(object, "Track", Sized(164, 88), Style::Disabled);
    SceneObject& knob = Shape(object, "Knob", Sized(72, 72), Style::White).Owner();
    Image& mark = Picture(knob, "Mark", Sized(48, 48), {});

    Dress(toggle, [&toggle, &track, &knob, &mark] {
        track.SetColor(toggle.IsOn() ? Style::Go : Style::Disabled);
        mark.SetColor(toggle.IsOn() ? Style::Go : Style::Muted);
        mark.SetSprite(toggle.IsOn() ? "icon:check" : "icon:close");
        knob.SetScale(toggle.IsPressed() ? 0.9F : 1);

        // A slide that is still running would go on moving the knob away from the position set
        // next.
        Tween::KillAll(knob);
        knob.SetAnchoredPosition({toggle.IsOn() ? Travel : -Travel, 0});
    });
    // A value that is set without notice is shown without the slide.
    toggle.ValueChanged.Subscribe(&toggle, [&knob] {
        // This relies on the redraw having come first, so that the knob already stands at its new
        // end. When switched on it is at 38, jumps back to -38 and slides to 38 again.
        const Vector2 end = knob.AnchoredPosition();
        knob.SetAnchoredPosition(-end);
        Tweens::MoveAnchored(knob, end, 0.12F);
    });
    return toggle;
}

ScrollParts ScrollArea(SceneObject& parent, std::string name, const Box& box) {
    ScrollView& view = ScrollView::AddTo(Node(parent, std::move(name), box));
    // The second part is the view's content, the object that holds what is scrolled.
    return {view, *view.content};
}

}  // namespace Vellamir::Common::Kit
