/*
 * Builds the scene objects of a booster's button. Every type gets the same disc with a picture and
 * a hidden veil for the disabled state. Rotate then only needs a `BoosterButton`, while the others
 * get a `ConsumableBoosterButton` with a stock, a price and an advert badge, whose handles are
 * stored in the component.
 */
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/LayoutElement.h"
#include "WordSearch/Game/Boosters/BoosterButton.h"
#include "WordSearch/Game/Boosters/ConsumableBoosterButton.h"
#include "WordSearch/UI/Widgets/ButtonEnablable.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

constexpr float BadgeSize = 62;

// Whatever is neither `ROTATE` nor `HINT` counts as the fan, here and in `BoosterPicture`, so a
// new type needs a branch in both.
const char* NameOf(BoosterType type) {
    if (type == BoosterType::ROTATE) return "Rotate";
    return type == BoosterType::HINT ? "Hint" : "Fan";
}

SceneObject& AddDisc(SceneObject& parent, BoosterType type, const Kit::Box& box) {
    SceneObject& disc = Kit::RoundButton(parent, NameOf(type), box, BoosterPicture(type), Style::White).Owner();
    // Leaves the picture the middle 66% of the disc, about 87 of the usual 132.
    disc.Find("Icon")->SetAnchors(Vector2(0.17F), Vector2(0.83F));
    disc.Add<CanvasGroup>();

    SceneObject& veil = Kit::Shape(disc, "Disabled", Kit::Filling(), Style::Track.WithAlpha(0.7F)).Owner();
    veil.SetActive(false);
    // Hands over the veil, which starts inactive because a new button is not greyed out.
    disc.Add<ButtonEnablable>().disabledColorFilter = veil;
    return disc;
}

/// A pill that is as wide as its content.
SceneObject& AddTag(SceneObject& disc, std::string name, const Kit::Box& box, Color color) {
    SceneObject& tag = Kit::Shape(disc, std::move(name), box, color).Owner();
    tag.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = 4, .padding = Margins::Sides(14, 0)});
    tag.Add<ContentSizeFitter>(Fit::Width);
    return tag;
}

void AddStockAndPrice(ConsumableBoosterButton& button) {
    SceneObject& disc = button.Owner();
    const Kit::Box corner = Kit::At(Anchor::TopRight, {16, 12}, Vector2(BadgeSize));
    const Kit::TextLook figures{.size = Style::CaptionText, .color = Style::White};

    button.quantityContainer = AddTag(disc, "Quantity", corner, Style::Alert);
    // A long text grows away from the picture.
    button.quantityContainer->SetPivot(Anchor::Left);
    // Now that the pivot is on the left edge, the offset has to name that edge's middle: 16 - 62 =
    // -46 across and 12 - 31 = -19 up.
    button.quantityContainer->SetAnchoredPosition(corner.offset - Vector2(BadgeSize, BadgeSize / 2));
    button.quantityText = Kit::Text(*button.quantityContainer, "Text", {}, figures);
    // With the padding of 14 on both sides, 34 makes the tag at least 62 wide, the size of the
    // badge, even for a single digit.
    button.quantityText->Owner().Add<LayoutElement>(LayoutElement::Settings{.minWidth = BadgeSize - 28});

    button.costContainer = AddTag(disc, "Cost", Kit::At(Anchor::Bottom, {0, -20}, {0, 52}), Style::Ink);
    Kit::Picture(*button.costContainer, "Coin", Kit::Sized(38, 38), "coin");
    // Written once, so the tag does not follow a cost that changes later. It needs `boosterType`
    // to be set already.
    Kit::Text(*button.costContainer, "Text", {}, figures).SetText(std::to_string(BoosterCost(button.boosterType)));

    // Uses the same corner as the quantity, so the two overlap when both are active.
    button.AdsIcon = Kit::Shape(disc, "Advert", corner, Style::Advert).Owner();
    Kit::Picture(*button.AdsIcon, "Icon", Kit::Sized(46, 46), "icon:play_arrow");
}

}  // namespace

Sprite BoosterPicture(BoosterType type) {
    if (type == BoosterType::ROTATE) return "rotate";
    return type == BoosterType::HINT ? "hint" : "fan";
}

BoosterButton& AddBoosterButton(SceneObject& parent, BoosterType type, const Kit::Box& box) {
    SceneObject& disc = AddDisc(parent, type, box);
    // The type needs no setting here, as `ROTATE` is the component's default.
    if (type == BoosterType::ROTATE) return disc.Add<BoosterButton>();

    auto& button = disc.Add<ConsumableBoosterButton>();
    button.boosterType = type;
    AddStockAndPrice(button);
    return button;
}

}  // namespace Vellamir::WordSearch
