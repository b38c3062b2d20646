/*
 * Builds the reward popup's object tree under a given root: a framed card, a stage of fixed height
 * with rays, glow and confetti, then the reward's name and the buttons. The four reward views
 * share one layout on that stage and differ in name and picture. Their handles, with those of the
 * title and the buttons, go into the popup component, which works through them from then on.
 */
#include "Common/UI/Kit/Kit.h"
#include "WordSearch/Reward/RewardPopup.h"
#include "WordSearch/Reward/RewardView.h"
#include "WordSearch/UI/Widgets/Celebration.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

RewardView& AddView(SceneObject& stage, std::string name, const char* picture) {
    SceneObject& object = Kit::Node(stage, std::move(name));
    // The spring goes on the picture's own object, so the amount text is not part of that
    // animation.
    Celebration::SpringIn(
        Kit::Picture(object, "Picture", Kit::At(Anchor::Center, {0, 60}, {300, 300}), picture).Owner());
    auto& view = object.Add<RewardView>();
    view.description = Kit::Text(object, "Amount", Kit::At(Anchor::Bottom, {}, {600, 130}), {.size = 104});
    return view;
}

}  // namespace

void RewardPopupTemplate(SceneObject& root) {
    SceneObject& card = Kit::PopupFrame(root, {.titleTerm = "RewardPopup/Title"}).card;
    auto& popup = root.Add<RewardPopup>();

    SceneObject& stage = Kit::Node(card, "Stage", Kit::Sized(Style::PopupInnerWidth, 560));
    // The same anchor and offset as the pictures in AddView, which keeps the rays and the glow
    // centred on the reward; change both together.
    SceneObject& glory = Kit::Node(stage, "Glory", Kit::At(Anchor::Center, {0, 60}, {100, 100}));
    Celebration::Rays(glory, Kit::Sized(620, 620), Style::Gold.WithAlpha(0.55F));
    Kit::Picture(glory, "Glow", Kit::Sized(520, 520), "glow", Style::Gold.WithAlpha(0.5F));
    Celebration::Confetti(glory, 40).startDelay = 0.15F;
    popup.coinRewardView = AddView(stage, "Coins", "coins");
    popup.starRewardView = AddView(stage, "Stars", "star");
    popup.hintRewardView = AddView(stage, "Hints", "hint");
    popup.fanRewardView = AddView(stage, "Fans", "fan");
    popup.title = Kit::Text(card, "RewardName", Kit::Sized(Style::PopupInnerWidth, 70));

    popup.doubleButton = Kit::AdvertButton(card, "Double").button;
    popup.equipButton = Kit::PrimaryButton(card, "Equip", {.term = "RewardPopup/Equip"}).button;
    popup.nextButton = Kit::SecondaryButton(card, "Next", {.term = "RewardPopup/Next"}).button;
}

}  // namespace Vellamir::WordSearch
