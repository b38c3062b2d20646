/*
 * Builds the scene objects of the daily chain and fills in the handles that DailyChain and
 * ChainElement work with. AddDailyChain makes the root, the lights, the road, the days and the
 * fireworks; for each day AddDay makes a card, and AddPrize puts both the closed and the opened
 * prize on it. Places are measured from the centre, with y growing upwards. The order in which
 * days are added is the order of the challenges.
 */
#include "Common/UI/Kit/Kit.h"
#include "Engine/Particles/ParticleEffect.h"
#include "WordSearch/DailyChallenge/ChainElement.h"
#include "WordSearch/DailyChallenge/DailyChain.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

/// These lie on the road of daily-road.svg.
constexpr std::array<Vector2, 4> GiftPlaces{{{-250, -400}, {140, -400}, {250, -25}, {-140, -25}}};
// Shared by the chest's card, glow, sparkles and fireworks, so they move together. The card is 370
// high, so its top edge is at 365 + 185 = 550, within the 580 above the centre of a box 1160 high.
constexpr Vector2 ChestPlace{90, 365};

struct DayLook {
    std::string picture;
    Vector2 place;
    Vector2 size;
    float pictureSide;
    float amountText;
};

SceneObject& AddDisc(SceneObject& parent, std::string name, const Kit::Box& box, Color color) {
    Image& disc = Kit::Shape(parent, std::move(name), box, color);
    disc.SetOutline(Style::White, 6);
    return disc.Owner();
}

// Puts both faces of the prize on the card, one under rewardIcon and rewardAmount and one under
// checkMark, so that the element can switch between them through these handles.
void AddPrize(ChainElement& element, SceneObject& card, const DayLook& look) {
    const Kit::Box picture = Kit::At(Anchor::Center, {0, 6}, Vector2(look.pictureSide));
    element.rewardIcon = Kit::Picture(card, "Reward", picture, look.picture).Owner();

    // For a text size of 42 the coin is 48.3 wide. The amount is moved right by half of that plus
    // 4, so by 28.15, to make room for the coin that hangs on its left. The coin is the amount's
    // child and moves with it.
    const float coin = look.amountText * 1.15F;
    const Kit::Box amount = Kit::At(Anchor::Bottom, {coin / 2 + 4, 16}, {look.amountText * 3.1F, coin});
    element.rewardAmount = Kit::Text(card, "Amount", amount, {.size = look.amountText});
    Kit::Picture(element.rewardAmount->Owner(), "Coin", Kit::At(Anchor::Left, {-coin - 2, 0}, Vector2(coin)), "coin");

    SceneObject& won =
        Kit::Node(card, "CheckMark", Kit::At(Anchor::Center, {0, -14}, Vector2(look.pictureSide * 1.1F)));
    Kit::Picture(won, "Opened", Kit::Filling(), look.picture + "-open");
    SceneObject& disc = AddDisc(won, "Disc", Kit::At(Anchor::BottomRight, {26, -26}, Vector2(92)), Style::Go);
    Kit::Picture(disc, "Check", Kit::Sized(62, 62), "icon:check");
    element.checkMark = won;
}

// The card goes under boxes and the spotlight under lights, both at look.place, so the two parents
// need the same centre for the light to fall behind its day.
ChainElement& AddDay(SceneObject& lights, SceneObject& boxes, const DayLook& look) {
    SceneObject& card = Kit::Card(boxes, "Day", Kit::At(Anchor::Center, look.place, look.size));
    auto& element = card.Add<ChainElement>();
    element.box = card.Get<Image>();
    element.box->SetOutline(Style::White, 8);
    element.spotlight =
        Kit::Picture(lights, "Spotlight", Kit::At(Anchor::Center, look.place, Vector2(look.size.y * 2.3F)), "rays",
                     Color::Hex(0xFFF3C4));
    element.day = Kit::Text(card, "Number", Kit::At(Anchor::Top, {0, -16}, {look.size.x - 80, 54}), {.size = 40});
    AddPrize(element, card, look);
    SceneObject& state = AddDisc(card, "State", Kit::At(Anchor::TopRight, {24, 24}, Vector2(80)), Style::Muted);
    // Keep the icon a direct child of the disc: ChainElement counts on the disc being the icon's
    // parent.
    element.stateIcon = Kit::Picture(state, "Icon", Kit::Sized(46, 46), "icon:lock");

    element.normalColor = Color::Hex(0xF1EEFB);
    element.availableColor = Color::Hex(0xFFF1B8);
    element.continueColor = Color::Hex(0xC4E8FF);
    element.retryColor = Color::Hex(0xFFD3DB);
    element.completedColor = Color::Hex(0xBDF2D2);
    element.currentDayTextColor = Style::Ink;
    element.rewardAmountDefaultColor = Style::Ink;
    element.dayTextDefaultColor = Style::Muted;
    return element;
}

void AddTreasureGlow(SceneObject& parent) {
    Kit::Picture(parent, "Glow", Kit::At(Anchor::Center, ChestPlace, Vector2(860)), "glow",
                 Style::Gold.WithAlpha(0.75F));
    // Only the first entry names std::pair; the others take their type from it. The offsets are
    // measured from the chest.
    for (const auto& [offset, side] : {std::pair{Vector2(300, 70), 76.0F},
                                       {{360, -30}, 44},
                                       {{290, -130}, 56},
                                       {{-300, 150}, 60},
                                       {{-380, 100}, 36}}) {
        Kit::Picture(parent, "Sparkle", Kit::At(Anchor::Center, ChestPlace + offset, Vector2(side)), "sparkle",
                     Color::Hex(0xFFE9A8));
    }
}

// Only sets the effect up; DailyChain::PlayFinalAnim plays it. Both bursts, at 0 and 0.3, fall
// within the duration of 0.6.
ParticleEffect& AddFireworks(SceneObject& parent) {
    auto& fireworks = Kit::Node(parent, "Fireworks", Kit::At(Anchor::Center, ChestPlace, {})).Add<ParticleEffect>();
    fireworks.look = ParticleEffect::Look::Confetti;
    fireworks.palette = {Style::Highlights.begin(), Style::Highlights.end()};
    fireworks.bursts = {{0, 70}, {0.3F, 50}};
    fireworks.duration = 0.6F;
    fireworks.lifetime = {1.6F, 2.6F};
    fireworks.speed = {400, 1300};
    fireworks.gravity = 700;
    fireworks.drag = 1.6F;
    fireworks.size = {24, 40};
    fireworks.rotation = {0, 360};
    fireworks.spin = {-260, 260};
    return fireworks;
}

}  // namespace

DailyChain& AddDailyChain(SceneObject& parent, const Kit::Box& box) {
    SceneObject& root = Kit::Node(parent, "Chain", box);
    auto& chain = root.Add<DailyChain>();
    SceneObject& lights = Kit::Node(root, "Lights");
    AddTreasureGlow(lights);
    Kit::Picture(root, "Road", Kit::Filling(), "daily-road");

    // One index reads both arrays, so DailyGiftPictures needs a picture for each place.
    for (std::size_t index = 0; index < GiftPlaces.size(); ++index) {
        chain.chainElements.emplace_back(
            AddDay(lights, root, {DailyGiftPictures[index], GiftPlaces[index], {270, 310}, 168, 42}));
    }
    // The chest makes five days. DailyChain::Initialize throws unless that equals the number of
    // challenges.
    chain.chainElements.emplace_back(AddDay(lights, root, {"chest", ChestPlace, {420, 370}, 226, 52}));
    chain.chainElements.back()->isLastChainElement = true;
    chain.fireworks = AddFireworks(root);
    return chain;
}

}  // namespace Vellamir::WordSearch
