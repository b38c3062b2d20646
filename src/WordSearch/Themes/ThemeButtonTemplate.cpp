/*
 * Builds the objects of a theme tile and stores handles to them in its `ThemeButton`, which later
 * fills and switches them. The component is added to the root first, because the helpers reach the
 * root through `tile.Owner()` and write their results into the tile. Parts that exclude each
 * other, such as score and lock, are all built here, and the choice between them is left to the
 * tile's init methods.
 */
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/Greyscale.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Graphics/Shine.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "WordSearch/Themes/ThemeButton.h"
#include "WordSearch/UI/Widgets/ProgressBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using namespace Common;

void AddIcon(ThemeButton& tile) {
    tile.icon = Kit::Picture(tile.Owner(), "Icon", Kit::At(Anchor::Top, {0, -56}, {170, 170}), {});
    SceneObject& icon = tile.icon->Owner();
    // `ThemeButton` looks up these effects and the `Shadow` below through `icon->Get`, so they
    // must sit on the icon's own object.
    icon.Add<Greyscale>();
    icon.Add<Shine>();

    auto& outline = icon.Add<Shadow>();
    outline.SetColor(Style::White);
    // Without an offset the shadow shows evenly on all sides, which makes it an outline.
    outline.SetOffsetDistance(0);
    outline.SetSize(12);
    outline.SetSpread(0.8F);
}

void AddFooters(ThemeButton& tile) {
    SceneObject& root = tile.Owner();
    // Shared by the progression, the score and the lock, of which the tile shows one at a time.
    const Kit::Box footer = Kit::At(Anchor::Bottom, {0, 44}, {360, 52});

    tile.progression = Kit::Node(root, "Progression", footer);
    tile.progressBar = AddProgressBar(*tile.progression, "Bar", {});
    tile.progressBar->minSize = 0;
    tile.victoryCounter = Kit::Text(*tile.progression, "Victories", {}, {.size = Style::CaptionText});

    tile.scoringText = Kit::Text(root, "Score", footer, {.size = Style::CaptionText, .color = Style::Muted});
    // The label's own object is what gets switched on and off, so the score needs no container.
    tile.scoring = tile.scoringText->Owner();

    tile.lockContainer = Kit::Row(root, "Lock", footer, {});
    Kit::Picture(*tile.lockContainer, "Icon", Kit::Sized(52, 52), "icon:lock", Style::Muted);
}

/// In the corner that the reward leaves free, and as wide as the price.
void AddPrice(ThemeButton& tile) {
    const Kit::Box corner = Kit::At(Anchor::TopLeft, {14, -14}, {140, 52});
    SceneObject& tag = Kit::Shape(tile.Owner(), "Price", corner, Style::Track).Owner();
    // A long price grows away from the corner.
    tag.SetPivot(Anchor::TopLeft);
    // `Shape` placed the tag with its former pivot, so the same box is applied again for the new
    // one.
    tag.Place(corner.anchor, corner.offset, *corner.size);
    tag.Add<HorizontalLayout>(HorizontalLayout::Settings{.padding = Margins::Sides(16, 0)});
    // The layout measures the text with its padding and the fitter takes the width from that, so
    // the width given in `corner` does not hold.
    tag.Add<ContentSizeFitter>(Fit::Width);
    tile.priceTag = tag;
    tile.costText = Kit::Text(tag, "Cost", {}, {.size = Style::SmallestText, .color = Style::Muted});
}

void AddReward(ThemeButton& tile) {
    SceneObject& tag =
        Kit::Row(tile.Owner(), "Reward", Kit::At(Anchor::TopRight, {-14, -14}, {140, 52}), {.spacing = 4});
    tile.rewardIndicator = tag;
    // Both backgrounds fill the same tag; `InitWithProgression` enables one of them according to
    // the lock.
    tile.rewardBackground = Kit::Shape(tag, "Open", Kit::Filling(), Style::Gold.WithAlpha(0.25F));
    tile.rewardBackgroundLocked = Kit::Shape(tag, "Locked", Kit::Filling(), Style::Track);
    Kit::Picture(tag, "Icon", Kit::Sized(38, 38), "gift");
    tile.rewardAmount = Kit::Text(tag, "Amount", {}, {.size = Style::SmallestText});
}

}  // namespace

void ThemeButtonTemplate(SceneObject& root) {
    auto& tile = root.Add<ThemeButton>();
    tile.bg = root.Add<Image>();
    tile.bg->SetCornerRadius(Style::CardRadius);
    root.Add<Shadow>();
    Kit::MakeButton(root);

    AddIcon(tile);
    tile.titleText =
        Kit::Text(root, "Title", Kit::At(Anchor::Bottom, {0, 104}, {420, 90}), {.size = 50, .wraps = true});
    AddFooters(tile);
    AddReward(tile);
    AddPrice(tile);

    // Translucent, so the tile still shows through while it loads. `ThemeButton::OnCreated` hides
    // it until `ShowLoading`.
    tile.loadingIndicator = Kit::Shape(root, "Loading", {}, Style::White.WithAlpha(0.8F), Style::CardRadius).Owner();
    // `ShowLoading` finds this child by the name "Spinner", so the two must be changed together.
    Kit::Picture(*tile.loadingIndicator, "Spinner", Kit::Sized(150, 150), "icon:autorenew", Style::Accent);
}

}  // namespace Vellamir::WordSearch
