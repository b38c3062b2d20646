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

/// It lies over the top bar, clear of the word list.
constexpr Vector2 Size{1020, 148};
constexpr float Top = 18;
constexpr float TextLeft = 140;

void AddGraph(SceneObject& root, Toast& toast, SceneObject& card, SceneObject& tick) {
    constexpr float SlideSeconds = 0.3F;
    auto& group = root.Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    const auto slide = [&group, &card](float shown) {
        group.SetAlpha(2 * shown);
        card.SetAnchoredPosition({0, (Size.y + Top) * (1 - Eased(Ease::OutCubic, shown))});
    };
    const auto stamp = [&tick](float ratio) { tick.SetScale(Eased(Ease::OutBack, std::min(1.0F, 5 * ratio))); };
    slide(0);
    stamp(0);

    auto& graph = root.Add<Animator>();
    graph.AddState({.name = "Queued"});
    graph.AddState({.name = "In", .duration = SlideSeconds, .animate = slide});
    graph.AddState({.name = "Filling", .onEnter = {[&toast](Animator&) { toast.StartProgressAnimation(); }}});
    graph.AddState({.name = "Progressed", .duration = 1.1F});
    graph.AddState({.name = "Completed", .duration = 1.6F, .animate = stamp});
    graph.AddState({.name = "Out", .duration = SlideSeconds, .animate = [slide](float ratio) { slide(1 - ratio); }});
    graph.AddState({.name = "Done", .onEnter = {[&toast](Animator&) { toast.NotificationDone(); }}});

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

    const Box emblem = At(Anchor::Left, {28, 0}, {92, 92});
    Picture(card, "Target", emblem, "emoji:🎯");
    SceneObject& tick = Shape(card, "Done", At(Anchor::Left, {22, 0}, {104, 104}), Style::Go).Owner();
    Picture(tick, "Tick", Sized(76, 76), "icon:check");

    toast.description = Text(card, "Description", Filling({.left = TextLeft, .right = 40, .top = 16, .bottom = 76}),
                             {.size = 40, .alignment = Anchor::Left});
    const BarParts bar = Bar(card, "Bar", Filling({.left = TextLeft, .right = 40, .top = 80, .bottom = 24}));
    toast.progressBar = bar.object.Add<ProgressBar>();
    toast.progressBar->bar = bar.fill;
    toast.progressLabel = bar.label;
    toast.progressBarAnimDuration = 0.4F;

    AddGraph(root, toast, card, tick);
}

}  // namespace Vellamir::Common
