/*
 * Builds the progress toast and the graph that plays it. The graph rests in its first state until
 * the toast is shown, pops the card in, and hands over to the toast to fill the bar. The flags
 * that the toast sets then choose between a plain ending and one with a tick, after which the card
 * pops out and the last state tells the toast that it is done.
 */
#include "Common/Missions/MissionNotificationView.h"
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Layout/ProgressBar.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/CanvasGroup.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using namespace Kit;
using Toast = MissionNotificationView;

/// It lies over the screen's title: under the top bar, whose clock and wallets stay in sight, and above the word list.
constexpr Vector2 Size{Style::ContentWidth, 88};
constexpr float Top = 158;
constexpr float BarWidth = 250;

void AddGraph(SceneObject& root, Toast& toast, SceneObject& card, SceneObject& tick) {
    constexpr float PopSeconds = 0.3F;
    auto& group = root.Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // The states keep copies of these functions after `AddGraph` returns, so they refer only to
    // scene objects, never to locals. The alpha rises twice as fast as the movement: a quarter of
    // the way in, it is at 0.5. The unclamped blend lets the easing overshoot full size before it
    // settles.
    const auto pop = [&group, &card](float shown) {
        group.SetAlpha(2 * shown);
        card.SetScale(LerpUnclamped(0.8F, 1.0F, Eased(Ease::OutBack, shown)));
    };
    // The tick grows within the first fifth of its state, 0.32 of 1.6 seconds, and then stands
    // still.
    const auto stamp = [&tick](float ratio) { tick.SetScale(Eased(Ease::OutBack, std::min(1.0F, 5 * ratio))); };
    // The waiting state animates nothing, so without these two calls a queued toast would be in
    // full view, tick included.
    pop(0);
    stamp(0);

    auto& graph = root.Add<Animator>();
    graph.AddState({.name = "Queued"});
    graph.AddState({.name = "In", .duration = PopSeconds, .animate = pop});
    // Has no duration: it lasts until the toast sets a flag at the end of the fill. Besides the
    // fill, a toast is up for 0.3 + 1.1 + 0.3 = 1.7 seconds, or 2.2 when the mission is completed.
    graph.AddState({.name = "Filling", .onEnter = {[&toast](Animator&) { toast.StartProgressAnimation(); }}});
    graph.AddState({.name = "Progressed", .duration = 1.1F});
    graph.AddState({.name = "Completed", .duration = 1.6F, .animate = stamp});
    graph.AddState({.name = "Out", .duration = PopSeconds, .animate = [pop](float ratio) { pop(1 - ratio); }});
    graph.AddState({.name = "Done", .onEnter = {[&toast](Animator&) { toast.NotificationDone(); }}});

    // The flag is captured by value, because the returned test is run long after this call.
    const auto isSet = [](AnimatorId flag) { return [flag](const Animator& now) { return now.GetBool(flag); }; };
    graph.AddTransition({.from = "Queued", .to = "In", .trigger = Toast::ShowTrigger});
    graph.AddTransition({.from = "In", .to = "Filling", .atEnd = true});
    graph.AddTransition({.from = "Filling", .to = "Completed", .when = isSet(Toast::IsCompletedParameter)});
    graph.AddTransition({.from = "Filling", .to = "Progressed", .when = isSet(Toast::IsProgressAnimDoneParameter)});
    graph.AddTransition({.from = "Progressed", .to = "Out", .atEnd = true});
    graph.AddTransition({.from = "Completed", .to = "Out", .atEnd = true});
    graph.AddTransition({.from = "Out", .to = "Done", .atEnd = true});
}

}  // namespace

void MissionNotificationViewTemplate(SceneObject& root) {
    auto& toast = root.Place(Anchor::Top, {0, -Top}, Size).Add<Toast>();
    SceneObject& card = Card(root, "Card", {});

    Picture(card, "Target", At(Anchor::Left, {12, 0}, {64, 64}), "target");
    // Two units larger than the target picture on each side, so that it covers the picture once it
    // has grown.
    SceneObject& tick = Shape(card, "Done", At(Anchor::Left, {10, 0}, {68, 68}), Style::Go).Owner();
    Picture(tick, "Tick", Sized(50, 50), "icon:check");

    // The margins follow from the neighbours, with a gap of 16 on each side: 12 + 64 + 16 = 92 on
    // the left, and 20 + 250 + 16 = 286 on the right, which is `BarWidth + 36`. Change them
    // together with the picture or the bar.
    toast.description = Text(card, "Description", Filling({.left = 92, .right = BarWidth + 36, .top = 9, .bottom = 9}),
                             {.size = 40, .alignment = Anchor::Left, .wraps = true});
    toast.description->SetLineSpacing(0.85F);
    const BarParts bar = Bar(card, "Bar", At(Anchor::Right, {-20, 0}, {BarWidth, 48}));
    toast.progressBar = bar.object.Add<ProgressBar>();
    toast.progressBar->bar = bar.fill;
    toast.progressLabel = bar.label;
    toast.progressBarAnimDuration = 0.4F;

    AddGraph(root, toast, card, tick);
}

}  // namespace Vellamir::Common
