/*
 * Turns a root object into a screen or popup that opens and closes by one shared animation graph.
 * OpenCloseGraph is the base; ScreenFrame and OverlayFrame pass it a pose function, and PopupFrame
 * lays a card into the content that OverlayFrame returns. The graph follows an integer parameter
 * that holds the targeted state, and reports each state it enters. Popup contents also share a
 * list, by which each one finds out every frame whether another covers it.
 */
#include "Common/UI/Kit/Frames.h"

#include <memory>

#include "Common/UI/Screens/AnimatedUIElement.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/PlacedGraphic.h"
#include "Engine/Graphics/Raycaster.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common::Kit {
namespace {

using namespace Engine;

// Holds the wanted state by value, because the graph calls the condition long after this function
// has returned.
auto TargetIs(UITargetedState target) {
    return [target](const Animator& graph) {
        return graph.GetInteger(AnimatedUIElement::TargetedStateParameter) == static_cast<int>(target);
    };
}

std::vector<Animator::Behaviour> Reports(UIState state) {
    return {AnimatedUIElement_SetCurrentState{state}};
}

/// What a popup frame shows over its backdrop. It steps out of sight while another popup that is open is drawn over
/// it, whichever was made first, so that only the top card, and only one close button, is ever seen; its backdrop
/// stays and dims the screen further. A card out of sight takes no touches.
class StackedContent final : public Component {
public:
    void OnCreated() override { Stack().emplace_back(this); }
    void OnRemoved() override {
        std::erase_if(Stack(), [this](const auto& other) { return other.Get() == this; });
    }

    void OnLateFrame() override {
        const auto popupOf = [](const StackedContent& content) {
            return content.Owner().template GetInParents<AnimatedUIElement>();
        };
        const auto self = popupOf(*this);
        if (!self) return;
        const DrawPlace place = DrawPlace::Of(self->Owner());
        // Goes by the targeted state, not the current one. With B drawn over A, A starts to
        // reappear as soon as B is told to close, while B is still fading. Handles in the list may
        // be empty, so each is tested before use.
        const bool isCovered = std::ranges::any_of(Stack(), [&](const auto& other) {
            const auto popup = other && other.Get() != this ? popupOf(*other) : nullptr;
            return popup && popup->TargetedState() == UITargetedState::Opened && DrawPlace::Of(popup->Owner()) > place;
        });
        // Unscaled time keeps the fade running while the game's time is slowed or stopped. At 60
        // frames a second a step is about 0.067, so a full fade takes 15 frames; the clamp below
        // absorbs the overshoot of the last one.
        const float step = Time::UnscaledDelta() / Style::TransitionSeconds;
        CanvasGroup& group = *Get<CanvasGroup>();
        group.SetAlpha(std::clamp(group.Alpha() + (isCovered ? -step : step), 0.0F, 1.0F));
        // Touches are cut in the first covered frame, before the fade is over.
        group.SetBlocksRaycasts(!isCovered);
    }

private:
    static std::vector<Handle<StackedContent>>& Stack() { return PerRun<std::vector<Handle<StackedContent>>>(); }
};

}  // namespace

Animator& OpenCloseGraph(SceneObject& root, Motion motion) {
    // Starts disabled, in keeping with the first state, "Closed".
    root.Add<Canvas>().SetEnabled(false);
    root.Add<Raycaster>();
    const Handle group = root.Add<CanvasGroup>();

    // A closing that interrupts the opening starts from where that got to.
    const auto reached = std::make_shared<float>(0.0F);
    // The alpha is set before the pose runs, so a pose may replace it, as the one in ScreenFrame
    // does.
    const auto show = [group, pose = std::move(motion.pose)](float openness) {
        group->SetAlpha(Eased(Ease::OutQuad, openness));
        if (pose) pose(openness);
    };
    const auto open = [=](float ratio) { show(*reached = ratio); };
    // Both functions are copied into the graph, so the openness reached is shared through a
    // pointer. An opening stopped at 0.6 and half closed shows 0.6 * (1 - 0.5) = 0.3. Before any
    // opening it is 0, which keeps "Closed" at 0 for every ratio.
    const auto close = [=](float ratio) { show(*reached * (1 - ratio)); };

    auto& graph = root.Add<Animator>();
    graph.AddState({.name = "Closed", .animate = close, .onEnter = Reports(UIState::Closed)});
    graph.AddState({.name = "Opening",
                    .duration = motion.openSeconds,
                    .animate = open,
                    .onEnter = Reports(UIState::Opening),
                    .events = std::move(motion.openingEvents)});
    graph.AddState({.name = "Opened", .animate = open, .onEnter = Reports(UIState::Opened)});
    graph.AddState(
        {.name = "Closing", .duration = motion.closeSeconds, .animate = close, .onEnter = Reports(UIState::Closing)});

    // Nothing leads from "Closing" back to "Opening": a target that turns to opened during the
    // closing waits until "Closed" is reached, and the opening then runs from its start. An
    // opening, by contrast, can be broken off at once.
    graph.AddTransition({.from = "Closed", .to = "Opening", .when = TargetIs(UITargetedState::Opened)});
    graph.AddTransition({.from = "Opening", .to = "Closing", .when = TargetIs(UITargetedState::Closed)});
    graph.AddTransition({.from = "Opening", .to = "Opened", .atEnd = true});
    graph.AddTransition({.from = "Opened", .to = "Closing", .when = TargetIs(UITargetedState::Closed)});
    graph.AddTransition({.from = "Closing", .to = "Closed", .atEnd = true});
    return graph;
}

Animator& ScreenFrame(SceneObject& root) {
    constexpr float Slide = 48;
    // Rises from 48 below its place at openness 0 to its place at 1. At openness 0.5 the alpha is
    // only 0.125.
    const auto slide = [&root](float openness) {
        root.SetAnchoredPosition({0, Slide * (Eased(Ease::OutCubic, openness) - 1)});
        // The old screen closes while the new one opens: this curve keeps them from showing through each other.
        root.Get<CanvasGroup>()->SetAlpha(openness * openness * openness);
    };
    return OpenCloseGraph(root.Stretch(), {.pose = slide});
}

Image& Backdrop(SceneObject& root, Color color) {
    Image& backdrop = Shape(root, "Backdrop", Filling(), color, 0);
    backdrop.SetCoversWindow(true);
    backdrop.SetRaycastTarget(true);
    return backdrop;
}

SceneObject& OverlayFrame(SceneObject& root, Color backdrop) {
    Backdrop(root.Stretch(), backdrop);
    SceneObject& content = Node(root, "Content");
    // A group of its own, apart from the one on the root: StackedContent fades this one while the
    // graph fades the other, so neither overwrites the other's alpha and the backdrop stays
    // visible.
    content.Add<CanvasGroup>();
    content.Add<StackedContent>();
    // Unclamped, because OutBack runs past 1 before it settles: an eased value of 1.1 gives a
    // scale of 1.02.
    const auto pop = [&content](float openness) {
        content.SetScale(LerpUnclamped(0.8F, 1.0F, Eased(Ease::OutBack, openness)));
    };
    OpenCloseGraph(root, {.pose = pop, .openSeconds = 0.3F, .closeSeconds = 0.2F});
    return content;
}

PopupParts PopupFrame(SceneObject& root, const PopupLook& look) {
    // The height of 0 is only a start; the size fitter below sets it from the column's content.
    SceneObject& card = Card(OverlayFrame(root), "Card", Sized(look.width, 0));
    card.Add<VerticalLayout>(VerticalLayout::Settings{.spacing = 36, .padding = Margins::All(Style::PopupPadding)});
    card.Add<ContentSizeFitter>(Fit::Height);

    // Added before the title, since the column follows the order of its children. The handle stays
    // empty without a picture, as the one for the close button does unless the popup is closable.
    Handle<Image> picture;
    if (look.picture) picture = Picture(card, "Picture", Sized(220, 220), look.picture);
    // Narrow enough to clear the cross.
    Label& title = Text(card, "Title", Sized(look.width - 220, 90), {.term = look.titleTerm, .size = 64});

    Handle<Button> close;
    if (look.closable) {
        const Box corner = At(Anchor::TopRight, {24, 24}, Vector2(Style::TouchSize));
        close = RoundButton(card, "Close", corner, "icon:close", Style::Ink);
        close->Get<Image>()->SetOutline(Style::White, 6);
    }
    return {card, title, picture, close};
}

}  // namespace Vellamir::Common::Kit
