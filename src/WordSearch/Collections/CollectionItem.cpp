/*
 * Builds the tile of a collection item and switches it between locked, unlocked, in progress and
 * selected. `BuildCollectionTile` fills the handles that the other methods use, so it has to run
 * first. `SetProgress` then stores the ratio and the threshold, from which the lock, the click and
 * the progress bar follow. A click raises the selection, and `TakeSelection` lowers it on the item
 * that held it before.
 */
#include "WordSearch/Collections/CollectionItem.h"

#include <numbers>

#include <fmt/format.h>

#include "Common/UI/Kit/Kit.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

constexpr AnimatorId SelectParameter{"b_select"};

Animator& AddSelectionHop(SceneObject& picture) {
    // Half a sine wave: the scale is 1 at ratio 0, 1.16 at 0.5 and 1 again at 1, so the picture
    // ends at its own size.
    const auto hop = [&picture](float ratio) {
        picture.SetScale(1 + 0.16F * std::sin(ratio * std::numbers::pi_v<float>));
    };
    const auto selectIs = [](bool value) {
        return [value](const Animator& graph) { return graph.GetBool(SelectParameter) == value; };
    };
    auto& graph = picture.Add<Animator>();
    graph.AddState({.name = "Idle"});
    graph.AddState({.name = "Selected", .duration = 0.3F, .animate = hop});
    graph.AddTransition({.from = "Idle", .to = "Selected", .when = selectIs(true)});
    // `Idle` animates nothing and so would not restore the scale; the way back is therefore tied
    // to the end of the hop, where the scale is 1 again.
    graph.AddTransition({.from = "Selected", .to = "Idle", .when = selectIs(false), .atEnd = true});
    return graph;
}

SceneObject& AddCornerMark(SceneObject& parent, std::string name, Color color, Sprite icon) {
    Image& disc = Kit::Shape(parent, std::move(name), Kit::At(Anchor::TopRight, {12, 12}, {72, 72}), color);
    disc.SetOutline(Style::White, 5);
    Kit::Picture(disc.Owner(), "Icon", Kit::Sized(42, 42), std::move(icon));
    return disc.Owner();
}

}  // namespace

void CollectionItem::Initialize(std::string id) {
    id_ = std::move(id);
    Owner().SetName(id_);
}

void CollectionItem::SetProgress(float ratio, int threshold) {
    progressRatio_ = ratio;
    nStarToUnlock_ = threshold;
    // Dropped first, so that a second call neither doubles the subscription nor leaves one on an
    // item that is now locked.
    button->Clicked.Unsubscribe(this);
    if (IsUnlocked()) button->Clicked.Subscribe(this, &CollectionItem::Button_OnClick);
    button->SetInteractable(IsUnlocked());
    progressBar->SetActive(false);
    locker->SetActive(!IsUnlocked());
}

// Call it after `SetProgress`, which hides the bar and stores the values used here. With 12 stars
// and a threshold of 20, the bar is filled to 0.6 and reads "12/20".
void CollectionItem::SetCurrentProgressItem() {
    progressBar->SetActive(true);
    progressBarFill->SetFillAmount(progressRatio_);
    progressText->SetText(fmt::format("{}/{}", UserDatas::Star(), nStarToUnlock_));
}

// Touches only the frame and tick, not the animator, so a tile that is selected when the popup
// opens does not hop.
void CollectionItem::SetSelect(bool selected) {
    selectFeedback->SetActive(selected);
}

void CollectionItem::Button_OnClick() {
    animator->SetBool(SelectParameter, true);
    SetSelect(true);
}

void CollectionItem::TakeSelection(Handle<CollectionItem>& current) {
    // A click on the item that is already current must not deselect it, and an empty handle means
    // that nothing was selected yet.
    if (current && current.Get() != this) {
        current->SetSelect(false);
        current->animator->SetBool(SelectParameter, false);
    }
    current = this;
}

SceneObject& BuildCollectionTile(CollectionItem& item) {
    constexpr float Radius = 36;
    SceneObject& tile = item.Owner();
    Kit::Shape(tile, "Back", {}, Style::Track.WithAlpha(0.6F), Radius);
    SceneObject& picture = Kit::Node(tile, "Picture", Kit::Sized(180, 180));
    item.animator = AddSelectionHop(picture);

    Image& frame = Kit::Shape(tile, "Selected", {}, Style::White, Radius);
    frame.SetOutline(Style::Go, 8, true);
    AddCornerMark(frame.Owner(), "Tick", Style::Go, "icon:check");
    item.selectFeedback = frame.Owner();
    item.locker = AddCornerMark(tile, "Lock", Style::Muted, "icon:lock");

    // The bar spans the tile's width, less what its star juts out on the left, so that both stay inside the tile
    // however wide the grid makes it; it hangs a little below the bottom edge.
    constexpr float StarSize = 62;
    constexpr float StarJut = 34;
    constexpr float Inset = 6;
    constexpr float Height = 48;
    constexpr float Hang = 12;
    const Kit::BarParts bar = Kit::Bar(tile, "Progress", Kit::Filling(), Style::Gold);
    SceneObject& track = bar.object;
    track.SetPivot(Anchor::Center);
    track.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    // In a tile 236 wide, the bar is 236 - (34 + 12) = 190 wide. Moved 17 to the right of the
    // centre, it runs from 40 to 230, which leaves 6 on the right, and 6 on the left of a star
    // that juts out by 34. Its centre lies 24 - 12 = 12 above the bottom edge, so the lower 12 of
    // its height hang below.
    track.SetSizeDelta({-(StarJut + 2 * Inset), Height});
    track.SetAnchoredPosition({StarJut / 2, Height / 2 - Hang});
    track.Get<Image>()->SetColor(Style::White);
    track.Get<Image>()->SetOutline(Style::Gold, 3);
    Kit::Picture(track, "Star", Kit::At(Anchor::Left, {-StarJut, 2}, Vector2(StarSize)), "star");
    item.progressBar = bar.object;
    item.progressBarFill = bar.fill;
    item.progressText = bar.label;

    item.button = Kit::MakeButton(tile);
    return picture;
}

}  // namespace Vellamir::WordSearch
