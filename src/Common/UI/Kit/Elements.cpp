/*
 * Builds the display pieces by creating one child with Node, adding a component to it and setting
 * that up before handing back a reference for further changes. Shape and Text are the two bases:
 * Card and Picture are dressed-up shapes, Paragraph and ScreenTitle are preset texts, and Badge
 * and Bar put a text inside a shape. Row and Column only attach a layout.
 */
#include "Common/UI/Kit/Elements.h"

#include "Engine/Graphics/Shadow.h"
#include "Engine/Layout/LayoutElement.h"

namespace Vellamir::Common::Kit {

using namespace Engine;

SceneObject& Row(SceneObject& parent, std::string name, const Box& box, const LinearLayoutSettings& settings) {
    return Node(parent, std::move(name), box).Add<HorizontalLayout>(settings).Owner();
}

SceneObject& Column(SceneObject& parent, std::string name, const Box& box, const LinearLayoutSettings& settings) {
    return Node(parent, std::move(name), box).Add<VerticalLayout>(settings).Owner();
}

Image& Shape(SceneObject& parent, std::string name, const Box& box, Color color, float radius) {
    auto& image = Node(parent, std::move(name), box).Add<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

SceneObject& Card(SceneObject& parent, std::string name, const Box& box) {
    return Shape(parent, std::move(name), box, Style::White, Style::CardRadius).Owner().Add<Shadow>().Owner();
}

Image& Picture(SceneObject& parent, std::string name, const Box& box, Sprite sprite, Color color) {
    // Shape's default radius is Pill, so 0 is passed to keep the sprite's corners from being
    // rounded off.
    Image& image = Shape(parent, std::move(name), box, color, 0);
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    return image;
}

Label& Text(SceneObject& parent, std::string name, const Box& box, const TextLook& look) {
    auto& label = Node(parent, std::move(name), box).Add<Label>();
    label.SetFontSize(look.size);
    // The lower limit for shrinking must not exceed the wanted size: 44 may shrink to 32, while a
    // text of size 24 gets 24 as its limit.
    label.SetAutoSize(std::min(look.size, Style::SmallestText));
    label.SetColor(look.color);
    label.SetAlignment(look.alignment);
    label.SetWrapping(look.wraps);
    // A term wins over a text when both are given.
    if (look.term.empty()) {
        label.SetText(look.text);
    } else {
        label.SetTerm(look.term);
    }
    return label;
}

Label& Paragraph(SceneObject& card, std::string name, std::string term) {
    Label& label = Text(card, std::move(name), {}, {.term = std::move(term), .color = Style::Muted, .wraps = true});
    // Gives the lines a width to wrap at: 900 - 2 * 60 = 780, the inside of a card of the default
    // width.
    label.Owner().Add<LayoutElement>(LayoutElement::Settings{.preferredWidth = Style::PopupInnerWidth});
    return label;
}

Label& ScreenTitle(SceneObject& screen, std::string term) {
    return Text(screen, "Title", At(Anchor::Top, {0, -Style::TopBarHeight}, {Style::ContentWidth, 120}),
                {.term = std::move(term), .size = Style::TitleText, .color = Style::White});
}

Label& Badge(SceneObject& parent, std::string name, std::string text) {
    Image& disc = Shape(parent, std::move(name), At(Anchor::TopRight, {16, 16}, {68, 68}), Style::Alert);
    return Text(disc.Owner(), "Text", {}, {.text = std::move(text), .size = 40, .color = Style::White});
}

BarParts Bar(SceneObject& parent, std::string name, const Box& box, Color color) {
    // The fill and the text are both children of the track, so a change of the fill amount leaves
    // the text alone.
    SceneObject& track = Shape(parent, std::move(name), box, Style::Track).Owner();
    Image& fill = Shape(track, "Fill", {}, color);
    fill.SetFilled(FillMethod::Horizontal);
    fill.SetFillAmount(0);
    return {track, fill, Text(track, "Text", {}, {.size = Style::SmallestText})};
}

}  // namespace Vellamir::Common::Kit
