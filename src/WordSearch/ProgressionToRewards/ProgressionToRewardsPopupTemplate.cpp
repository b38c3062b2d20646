/*
 * Builds the scene of the end-of-board popup in code and hands the popup component a handle to
 * each part it later drives. Both templates go through AddBody, which adds the component before
 * the other helpers run, since they write into its fields. The parts are stacked in one column in
 * the order of the calls: title, prize, caption, objectives, missions if wanted, buttons. No
 * reward is known here, so texts and pictures that depend on it stay provisional until UpdateView
 * fills them.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Common/Missions/MissionsContainer.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/UI/Buttons/AutoClickButton.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/Greyscale.h"
#include "Engine/Graphics/Shine.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/ProgressionToRewards/ProgressBarRewardItem.h"
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsPopup.h"
#include "WordSearch/UI/Widgets/Celebration.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

constexpr float CardWidth = Style::ContentWidth;

/// What the missions' card leaves to the rest.
struct Proportions {
    // Side of the square prize stage, from which the title's height and the effects are scaled. At
    // 420 the title is 210 high and the rays are 966 across; at 300 they are 150 and 690.
    float prizeSize;
    float spacing;
};

// Rays, glow and bonus label hang from the stage, and only the reward's pictures go under the
// prize node, so the grey effect and the punch scale are applied to the pictures alone.
void AddPrize(ProgressionToRewardsPopup& popup, float size) {
    SceneObject& stage = Kit::Node(*popup.popupGroup, "Stage", Kit::Sized(size, size));
    Celebration::Rays(stage, Kit::Sized(size * 2.3F, size * 2.3F), Style::White.WithAlpha(0.3F));
    popup.glowFX =
        Kit::Picture(stage, "Glow", Kit::Sized(size * 2, size * 2), "glow", Style::Gold.WithAlpha(0.7F)).Owner();

    // The entrance animation has a node of its own, so that it and the punch scale which the view
    // later plays on the prize act on different objects.
    SceneObject& entrance = Kit::Node(stage, "Entrance");
    Celebration::SpringIn(entrance);
    SceneObject& prize = Kit::Node(entrance, "Prize");
    // One effect on the parent serves whichever of the three pictures below is active.
    popup.greyscaleEffects = {prize.Add<Greyscale>()};
    popup.coinStart = prize;
    // InitReward also compares these two sprites with the reward's image to choose between the
    // coin pictures, so they do more than set the first look.
    popup.coinsPackA = "coin";
    popup.coinsPackB = "coins";
    popup.coinsPackAObject = Kit::Picture(prize, "Coin", Kit::Filling(Margins::All(size / 12)), popup.coinsPackA);
    popup.coinsPackBObject = Kit::Picture(prize, "Coins", {}, popup.coinsPackB);
    popup.defaultRewardImage = Kit::Picture(prize, "Picture", Kit::Filling(Margins::All(size / 16)), {});
    popup.bonusAmountText = Kit::Text(stage, "Bonus", Kit::At(Anchor::BottomRight, {110, 0}, {180, 110}),
                                      {.size = 96, .color = Style::Gold});
    popup.bonusAmountText->SetOutline(Style::Ink, 6);

    // Flat enough that no sparkle drifts onto the title above.
    Celebration::Sparkles(stage, Kit::Sized(size * 1.8F, size * 0.8F), Style::White);
    Celebration::Confetti(stage, 36).startDelay = 0.15F;
    // This emitter must not play by itself: UpdateView starts it only when the board has just
    // completed an objective.
    popup.rewardEarnedParticles = Celebration::Confetti(stage, 60);
    popup.rewardEarnedParticles->playOnActivation = false;
    // The second burst greets the prize as it takes its colours.
    popup.rewardEarnedParticles->bursts = {{.time = 0.5F, .count = 30}, {.time = 0.75F, .count = 90}};
}

// Both labels share one box, because the view enables the amount for coins and the description for
// other rewards, never the two together.
void AddCaption(ProgressionToRewardsPopup& popup) {
    SceneObject& caption = Kit::Node(*popup.popupGroup, "Caption", Kit::Sized(CardWidth, 120));
    popup.coinAmountText = Kit::Text(caption, "CoinAmount", {}, {.size = 80, .color = Style::White});
    popup.descriptionText = Kit::Text(caption, "Description", Kit::Filling(Margins::Sides(40, -4)),
                                      {.size = 72, .color = Style::White, .wraps = true});
}

// The column itself is the card, so hiding it hides both bars. The order of the vector matters:
// the first bar is the one that shows a reached objective.
void AddObjectives(ProgressionToRewardsPopup& popup) {
    SceneObject& column = Kit::Column(*popup.popupGroup, "Objectives", {}, {.spacing = 16});
    const Kit::Box row = Kit::Sized(CardWidth, 108);
    popup.objectivesCard = column;
    popup.progressBarRewardItems = {AddProgressBarRewardItem(column, "FirstObjective", row, Style::Yellow),
                                    AddProgressBarRewardItem(column, "SecondObjective", row, Style::Sky)};
}

void AddMissions(ProgressionToRewardsPopup& popup) {
    constexpr int RowsInView = 4;
    const auto boxFor = [](int rows) { return Kit::Sized(CardWidth, Common::MissionsContainer::HeightFor(rows)); };
    const int rows = Common::MissionsManager::MaxSimultaneousMissions();
    // The window shows four rows at most while the content is sized for the full number, so the
    // rest scrolls. With a maximum of 6 the window holds 4 rows and the content 6; with 3 both
    // hold 3.
    SceneObject& list = Kit::ScrollArea(*popup.popupGroup, "MissionsArea", boxFor(std::min(rows, RowsInView))).content;
    list.Add<VerticalLayout>();
    Common::AddMissionsContainer(list, boxFor(rows));
}

Common::AutoClickButton& AddNextButton(SceneObject& row, float width) {
    const Kit::ButtonParts next =
        Kit::PrimaryButton(row, "Next", {.term = "Next", .box = Kit::Sized(width, Style::ButtonHeight)});
    next.face.Owner().Add<Shine>();
    return next.object.Add<Common::AutoClickButton>();
}

// The row receives three buttons but is not meant to show them together: SetupButtons activates
// either the advert with the narrow Next, 564 + 36 + 360 = 960 wide, or the solo Next.
void AddButtons(ProgressionToRewardsPopup& popup) {
    SceneObject& row = Kit::Row(*popup.popupGroup, "Buttons", Kit::Sized(CardWidth, 170),
                                {.spacing = 36, .alignment = Anchor::Bottom});
    popup.buttonsGroup = row;

    const Kit::ButtonParts advert =
        Kit::AdvertButton(row, "Multiply", {.box = Kit::Sized(564, Style::ButtonHeight), .textSize = 50});
    // The badge takes its multiplier once, while the popup is built; InitReward uses the same
    // setting for the amount on the button.
    Kit::Badge(advert.object, "Multiplier", fmt::format("x{}", GameSettings::AdRewardMultiplier()));
    popup.adsButton = advert.button;
    popup.adRewardMultiplierText = advert.label;
    popup.nextButton = AddNextButton(row, 360);
    popup.nextButtonSolo = AddNextButton(row, Style::ButtonWidth);
}

/// Everything above the missions and the buttons.
ProgressionToRewardsPopup& AddBody(SceneObject& root, Proportions proportions) {
    SceneObject& content = Kit::OverlayFrame(root, Style::Dim.WithAlpha(0.62F));
    auto& popup = root.Add<ProgressionToRewardsPopup>();
    // The height of 0 is only a start, as the fitter below sets it from the content. The column is
    // anchored by its centre, 55 units below the middle, and CollapseButtons relies on that
    // centring when it moves the column.
    popup.popupGroup = Kit::Column(content, "Body", Kit::At(Anchor::Center, {0, -55}, {Style::ContentWidth, 0}),
                                   {.spacing = proportions.spacing});
    popup.popupGroup->Add<ContentSizeFitter>(Fit::Height);

    popup.title = Kit::Text(*popup.popupGroup, "Title", Kit::Sized(Style::ContentWidth, proportions.prizeSize / 2),
                            {.size = 80, .color = Style::White});
    AddPrize(popup, proportions.prizeSize);
    AddCaption(popup);
    AddObjectives(popup);
    return popup;
}

}  // namespace

void ProgressionToRewardsPopupTemplate(SceneObject& root) {
    AddButtons(AddBody(root, {.prizeSize = 420, .spacing = 56}));
}

void ProgressionToRewardsPopupWithMissionsTemplate(SceneObject& root) {
    // This must be decided before anything is added, because the plain template builds a whole
    // popup on the same root.
    if (!Common::MissionsManager::Instance()->AreMissionsAvailable()) return ProgressionToRewardsPopupTemplate(root);
    // A smaller prize and tighter spacing than in the plain popup leave height for the missions.
    ProgressionToRewardsPopup& popup = AddBody(root, {.prizeSize = 300, .spacing = 24});
    AddMissions(popup);
    AddButtons(popup);
}

}  // namespace Vellamir::WordSearch
