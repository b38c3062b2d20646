/*
 * Raises one button above a dark backdrop and lays an arrow and an optional bubble by it. `Init`
 * stores the target, chooses a place for the arrow by trying several, and then places the text,
 * which may depend on the arrow. After that `OnLateFrame` keeps both in step with the target until
 * a tap or a caller closes the popup.
 */
#include "WordSearch/Tutorial/FTUEPopup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Selectable.h"
#include "WordSearch/Tutorial/HighlightTools.h"
#include "WordSearch/Tutorial/HintKit.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void FTUEPopup::Init(const std::string& message, Button& target, int backgroundLayer, TextPosition textPosition,
                     ArrowPosition arrowPosition) {
    target_ = target;
    arrowPosition_ = arrowPosition;
    textPosition_ = textPosition;
    // Read before `PlaceText` first moves the bubble, since the centred position is worked out
    // from it.
    textOffset_ = textContainer->AnchoredPosition();
    highlightBackground->sortingOrder = backgroundLayer;

    const int aboveBackground = backgroundLayer + 1;
    textContainer->SetActive(!message.empty());
    if (!message.empty()) {
        content->SetText(message);
        HighlightTools::ShowUIElement(*textContainer, aboveBackground);
    }
    HighlightTools::ShowUIElement(*arrow, aboveBackground);
    // Lifts the target over the backdrop too, so it stays bright and can take the tap itself.
    HighlightTools::ShowUIElement(target.Owner(), aboveBackground);
    // The arrow goes first, because text that follows it starts from the arrow's position.
    ChooseArrowPlace();
    PlaceText();

    target.Clicked.Subscribe(this, &FTUEPopup::Close);
    backgroundButton->Clicked.Subscribe(this, &FTUEPopup::Close);
    if (const auto group = Get<CanvasGroup>()) {
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, Common::Style::TransitionSeconds);
    }
}

void FTUEPopup::Close() {
    // Both buttons and a timer can ask for the close, so the first call wins and the highlights
    // are not taken down again under a newer popup.
    if (std::exchange(closed_, true)) return;
    // The target belongs to the screen and outlives the popup, so its highlight has to be undone
    // here.
    HighlightTools::HideAllHighlightedElements();
    Owner().Destroy();
}

// The target can move while the popup is open, for instance when its layout changes. The side and
// the place along the edge stay as `ChooseArrowPlace` left them.
void FTUEPopup::OnLateFrame() {
    if (!target_) return;
    PlaceArrow();
    PlaceText();
}

void FTUEPopup::ChooseArrowPlace() {
    using HintKit::ArrowSide;
    // Beyond the middle of the edge where there is room; else on the target, where it holds no text.
    constexpr std::array<std::pair<ArrowSide, float>, 6> Places{{{ArrowSide::Outside, 0.5F},
                                                                 {ArrowSide::Inside, 0.5F},
                                                                 {ArrowSide::Inside, 0.15F},
                                                                 {ArrowSide::Inside, 0.85F},
                                                                 {ArrowSide::Inside, 0.3F},
                                                                 {ArrowSide::Inside, 0.7F}}};
    // Each try really moves the arrow, because `CoversNothingOnItsWay` measures from where it
    // lies. The first place that fits ends the search, so the order of the table is the order of
    // preference.
    const auto fits = std::ranges::find_if(Places, [this](const auto& place) {
        along_ = place.second;
        PlaceArrow();
        return CoversNothingOnItsWay(place.first);
    });
    // When nothing fits, the arrow goes inside the target at the middle of the edge. The search
    // has by then left it at 0.7, so it must be placed again.
    const auto [side, along] = fits == Places.end() ? Places[1] : *fits;
    along_ = along;
    PlaceArrow();
    HintKit::SetArrowSide(*arrow, side);
}

// Takes a point on the target's own rectangle and converts it to world space, so the target's
// scale and position are included. For Top with `along_` at 0.15 the point is (0.15, 1), near one
// end of the top edge, and the arrow is not turned.
void FTUEPopup::PlaceArrow() {
    const SceneObject& target = target_->Owner();
    const auto pointAt = [&](Vector2 edge, float degrees) {
        arrow->SetWorldPosition(target.LocalToWorld().Point(target.LocalRect().PointAt(edge)));
        arrow->SetRotation(degrees);
    };
    switch (arrowPosition_) {
        case ArrowPosition::Top: return pointAt({along_, 1}, 0);
        case ArrowPosition::Bottom: return pointAt({along_, 0}, 180);
        case ArrowPosition::Left: return pointAt({0, along_}, 90);
        case ArrowPosition::Right: return pointAt({1, along_}, -90);
    }
    // Reached only for a value outside the enum; the arrow then lies at the target's position with
    // its rotation unchanged.
    arrow->SetWorldPosition(target.WorldPosition());
}

// The answer holds for the arrow's present position and rotation, so `PlaceArrow` must run first.
// The popup's own parts are ignored, or its backdrop and bubble would get in the way.
bool FTUEPopup::CoversNothingOnItsWay(HintKit::ArrowSide side) const {
    const SceneObject& target = target_->Owner();
    const Rect room = arrow->LocalToWorld().Bounds(HintKit::ArrowRoom(side));
    const auto isInTheWay = [&](const SceneObject& object, Rect bounds) {
        return !object.IsWithin(Owner()) && !bounds.Intersection(room).IsEmpty();
    };
    // No text at all, the target's own included, by where its letters are.
    for (const auto& label : VisibleLabels()) {
        if (isInTheWay(label->Owner(), label->Owner().LocalToWorld().Bounds(label->InkRect()))) return false;
    }
    // No control but the target, its parts and what holds it.
    for (const auto& root : Stage::Current().Roots()) {
        for (const auto& control : root->GetAllInChildren<Selectable>()) {
            const SceneObject& object = control->Owner();
            // An object that holds the target, such as a scrolling list, lies under the arrow too,
            // and counting it would rule out places on the target itself.
            if (!object.IsActiveInScene() || object.IsWithin(target) || target.IsWithin(object)) continue;
            if (isInTheWay(object, object.WorldBounds())) return false;
        }
    }
    return true;
}

void FTUEPopup::PlaceText() {
    switch (textPosition_) {
        case TextPosition::Follow:
            // Half the bubble's height plus the arrow's reach lifts its centre so that its lower
            // edge clears the arrow: a bubble 200 high is raised by 100 plus `ArrowReach`.
            return textContainer->SetWorldPosition(arrow->WorldPosition() +
                                                   Vector2(0, textContainer->Size().y / 2 + HintKit::ArrowReach));
        // Subtracting turns the stored offset round: (0, 130) puts the bubble 130 below the
        // middle.
        case TextPosition::Center: return textContainer->SetWorldPosition(Screen::LogicalRect.Center() - textOffset_);
    }
    throw NotImplementedError("Text position " + std::to_string(static_cast<int>(textPosition_)));
}

void FTUEPopupTemplate(SceneObject& root) {
    root.Stretch().Add<CanvasGroup>();
    auto& popup = root.Add<FTUEPopup>();

    SceneObject& backdrop = Common::Kit::Backdrop(root).Owner();
    popup.backgroundButton = backdrop.Add<Button>();
    popup.highlightBackground = backdrop.Add<Canvas>();
    // The order 0 is a placeholder until `Init` sets the layer it is given.
    popup.highlightBackground->OverrideSorting(0, HighlightTools::HIGHLIGHT_LAYER);

    const HintKit::BubbleParts bubble = HintKit::Bubble(root, "Bubble", "hint");
    // A centred bubble sits this far below the middle, clear of the first row of tiles.
    bubble.card.SetAnchoredPosition({0, 130});
    popup.textContainer = bubble.card;
    popup.content = bubble.text;
    popup.arrow = HintKit::Arrow(root);
}

}  // namespace Vellamir::WordSearch
