/*
 * Lays out the gift popup over a full overlay and hands its parts to the popup component.
 * Background glows and rays come first, then the texts, the three boxes, the reward, the timer bar
 * and the two buttons. Boxes, reward and texts are placed from the centre, so their offsets can be
 * compared directly. Which parts show at a given moment is left to the popup.
 */
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "WordSearch/DailyGift/DailyGiftPopup.h"
#include "WordSearch/DailyGift/GiftButton.h"
#include "WordSearch/UI/Widgets/Celebration.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using namespace Common;

Kit::Box Centred(Vector2 offset, Vector2 size) {
    return Kit::At(Anchor::Center, offset, size);
}

// The name becomes the object's name, which the popup later reports as the selected gift. The
// opened sprite follows from the picture: "gift-blue" gives "gift-blue-open", so both pictures
// have to exist.
GiftButton& AddGift(SceneObject& parent, const std::string& name, const std::string& picture, float x) {
    SceneObject& box = Kit::Picture(parent, name, Centred({x, 60}, {290, 290}), picture).Owner();
    // GiftButton looks for a button on its own object when it starts, so the box needs one.
    Kit::MakeButton(box);
    Celebration::Sparkles(box, Centred({}, {300, 300}), Style::White);
    auto& gift = box.Add<GiftButton>();
    gift.openedSprite = picture + "-open";
    return gift;
}

Image& AddReward(SceneObject& parent) {
    Image& coins = Kit::Picture(parent, "Reward", Centred({0, 110}, {300, 300}), "coins");
    // The popup plays the confetti itself once the coins have popped in. Playing on activation
    // would set it off too early, while the icon is still at zero scale.
    Celebration::Confetti(coins.Owner(), 40).playOnActivation = false;
    Kit::Text(coins.Owner(), "Amount", Kit::At(Anchor::Bottom, {0, -130}, {400, 120}),
              {.size = 100, .color = Style::White});
    return coins;
}

}  // namespace

void DailyGiftPopupTemplate(SceneObject& root) {
    SceneObject& content = Kit::OverlayFrame(root, Style::Ink);
    auto& popup = root.Add<DailyGiftPopup>();

    // Wide enough for any window, and not cut off at the edges of the logical screen.
    Kit::Picture(content, "Haze", Centred({0, 60}, {3000, 3000}), "glow", Style::Advert.WithAlpha(0.8F))
        .SetIgnoresMasks(true);
    Celebration::Rays(content, Centred({0, 60}, {1300, 1300}), Style::White.WithAlpha(0.22F));
    Kit::Picture(content, "Glow", Centred({0, 60}, {1000, 1000}), "glow", Style::Gold.WithAlpha(0.4F));
    Kit::Text(content, "Title", Centred({0, 520}, {Style::ContentWidth, 120}),
              {.term = "DailyGift/Title", .size = 88, .color = Style::White});
    popup.contextualText = Kit::Text(content, "Prompt", Centred({0, 380}, {Style::ContentWidth, 130}),
                                     {.term = "DailyGift/Select", .size = 48, .color = Style::White, .wraps = true});
    popup.comeBackLaterStr = "DailyGift/ComeBack";

    // Same place and size as the middle box, so a chosen "Gift2" stays where it is while the side
    // boxes travel 320.
    popup.giftMiddle = Kit::Node(content, "Middle", Centred({0, 60}, {290, 290}));
    // Boxes 290 wide at steps of 320 leave gaps of 30.
    popup.giftButtons = {AddGift(content, "Gift1", "gift-blue", -320), AddGift(content, "Gift2", "gift", 0),
                         AddGift(content, "Gift3", "gift-green", 320)};
    popup.rewardIcon = AddReward(content);

    // The popup takes the first label it finds under this bar for its countdown, so another label
    // added here could be picked instead.
    popup.timerBar = Kit::Shape(content, "Timer", Centred({0, -220}, {390, 110}), Style::White).Owner();
    Kit::Picture(*popup.timerBar, "Icon", Kit::At(Anchor::Left, {30, 0}, {68, 68}), "clock");
    Kit::Text(*popup.timerBar, "Time", Kit::Filling({.left = 120}),
              {.size = Style::HeadingText, .alignment = Anchor::Left});

    // Both buttons share this place. Close is hidden while a gift is available, and collect stays
    // disabled and transparent until the chosen box has opened.
    const Kit::Box foot = Centred({0, -440}, {Style::ButtonWidth, Style::ButtonHeight});
    popup.collectButton = Kit::PrimaryButton(content, "Collect", {.term = "DailyGift/Collect", .box = foot}).button;
    // The popup fades the button through this group and uses it unchecked.
    popup.collectButton->Owner().Add<CanvasGroup>();
    popup.closeButton = Kit::GlassButton(content, "Close", {.term = "DailyGift/Close", .box = foot}).button;
}

}  // namespace Vellamir::WordSearch
