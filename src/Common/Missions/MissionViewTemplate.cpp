/*
 * Builds the objects of one missions row and the two animation graphs that drive it.
 * MissionViewTemplate adds the view first, then the helpers fill its handles and, beside them, a
 * Parts that the status graph copies. A status change enters the state for that status, which
 * switches the parts on or off. The Claimed and Expired states end with an event that goes through
 * MissionViewContainer to the view's Disappear. The fold graph on the root then has an Out state
 * that shrinks the row and ends in DisappearAnimComplete, which destroys it.
 */
#include <algorithm>

#include "Common/Missions/MissionView.h"
#include "Common/Missions/MissionsContainer.h"
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Layout/ProgressBar.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Layout/LayoutElement.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using namespace Kit;

constexpr float Inset = 32;
/// The right end of the row: the reward, or a button in its place.
constexpr Vector2 ActionSize{216, Style::TouchSize};
// 32 + 216 + 8 = 256: the description and the progress line stop this far from the right edge,
// which keeps them clear of the action box.
constexpr float TextRight = Inset + ActionSize.x + 8;
constexpr float LineHeight = 42;

/// The objects that come and go with the status.
struct Parts {
    SceneObject* bar;
    SceneObject* clock;
    SceneObject* timer;
    SceneObject* upcomingTimer;
    SceneObject* reward;
    SceneObject* claim;
    SceneObject* skip;
    SceneObject* tick;

    // Sets each part either way, so a state lists just what it needs and does not have to know
    // what the state before it left on.
    void ShowOnly(const std::vector<SceneObject*>& shown) const {
        for (SceneObject* part : {bar, clock, timer, upcomingTimer, reward, claim, skip, tick}) {
            part->SetActive(std::ranges::count(shown, part) > 0);
        }
    }
};

Label& AddTimer(SceneObject& line, std::string name) {
    Label& label = Text(line, std::move(name), {},
                        {.size = Style::SmallestText, .color = Style::Muted, .alignment = Anchor::Left});
    // Wide enough for any countdown, so that the bar keeps still while the digits change.
    label.Owner().Add<LayoutElement>(LayoutElement::Settings{.minWidth = 136});
    return label;
}

// Puts the bar, the clock and both timers on one line. The view keeps the components whose content
// it sets, while `parts` keeps their objects, since showing and hiding works on objects.
void AddProgressLine(SceneObject& body, MissionView& view, Parts& parts) {
    SceneObject& line = Row(body, "Progress", Filling({.left = Inset, .right = TextRight, .top = 68, .bottom = 18}),
                            {.spacing = 12, .alignment = Anchor::Left});
    view.missionsTypeBG = Shape(line, "Period", Sized(164, LineHeight), Style::White);
    view.missionsCounter = Text(view.missionsTypeBG->Owner(), "Text", {}, {.size = Style::SmallestText});

    const BarParts bar = Bar(line, "Bar", {});
    // With no preferred width and a flexible one, the bar takes what its fixed neighbours leave
    // over.
    bar.object.Add<LayoutElement>(
        LayoutElement::Settings{.preferredWidth = 0, .preferredHeight = LineHeight, .flexibleWidth = 1});
    view.progressBar = bar.object.Add<ProgressBar>();
    view.progressBar->bar = bar.fill;
    view.progressLabel = bar.label;

    parts.bar = &bar.object;
    parts.clock = &Picture(line, "Clock", Sized(34, 34), "icon:schedule", Style::Muted).Owner();
    view.timer = AddTimer(line, "Timer");
    view.upcomingTimer = AddTimer(line, "UpcomingTimer");
    parts.timer = &view.timer->Owner();
    parts.upcomingTimer = &view.upcomingTimer->Owner();
}

void AddActions(SceneObject& body, MissionView& view, Parts& parts) {
    // The reward, both buttons and the tick share this box. They do not collide because no state
    // of the status graph shows more than one of them.
    const Box box = At(Anchor::Right, {-Inset + 8, 0}, ActionSize);
    parts.reward = &Row(body, "Reward", box, {.spacing = 12, .padding = {.left = 16}, .alignment = Anchor::Left});
    view.rewardImage = Picture(*parts.reward, "Picture", Sized(68, 68), {});
    view.rewardLabel = Text(*parts.reward, "Amount", {});

    const auto claim = PrimaryButton(body, "ClaimMission", {.term = "Missions/Claim", .box = box, .textSize = 38});
    const auto skip = AdvertButton(body, "SkipMission", {.box = box, .textSize = 34});
    for (const ButtonParts& button : {claim, skip}) {
        auto& caption = button.face.Get<HorizontalLayout>()->Edit();
        caption.padding = Margins::Sides(16, 0);
        caption.spacing = 8;
    }
    view.claimButton = claim.button;
    view.upcomingShortcutAdButton = skip.button;
    parts.claim = &claim.object;
    parts.skip = &skip.object;
    parts.tick = &Picture(body, "Tick", box, "icon:check_circle", Style::Go).Owner();
}

// Needs a complete `parts`, because ShowOnly is called here at once and the states keep copies of
// the pointers.
Animator& AddStatusGraph(SceneObject& body, const Parts& parts) {
    using enum MissionStatus;
    constexpr float PopSeconds = 0.3F;
    constexpr float EndSeconds = 0.8F;
    auto& graph = body.Add<Animator>();
    auto& ends = body.Add<MissionViewContainer>();

    // Adds a state and the transition into it. All these transitions wait for the same trigger,
    // and StatusParameter picks between them: each status stands in one list at most, so two
    // conditions cannot hold together. The parameter has to be set before the trigger is handled.
    // With Completed, for example, only the "Completed" state applies, and it shows the bar and
    // the claim button.
    const auto add = [&](Animator::State state, std::vector<MissionStatus> statuses, std::vector<SceneObject*> shown) {
        const auto applies = [statuses](const Animator& animator) {
            const auto status = static_cast<MissionStatus>(animator.GetInteger(MissionView::StatusParameter));
            return std::ranges::count(statuses, status) > 0;
        };
        // This copies the name, so it has to come before the state is moved into the graph.
        graph.AddTransition({.to = state.name, .when = applies, .trigger = MissionView::ChangeStatusTrigger});
        state.onEnter = {[parts, shown](Animator&) { parts.ShowOnly(shown); }};
        graph.AddState(std::move(state));
    };
    // `speed` lets the pop end before its state does. The tick gets 0.8 / 0.3, about 2.67, so it
    // reaches full size at ratio 0.375, after 0.3 of its 0.8 seconds, and `min` holds it there.
    const auto popsIn = [](SceneObject* part, float speed) {
        return [=](float ratio) { part->SetScale(Eased(Ease::OutBack, std::min(1.0F, ratio * speed))); };
    };

    // "Blank" has no onEnter, so the parts shown before the first status are chosen here.
    parts.ShowOnly({parts.bar});
    graph.AddState({.name = "Blank"});
    add({.name = "Upcoming"}, {Upcoming}, {parts.clock, parts.timer, parts.upcomingTimer, parts.skip});
    add({.name = "OnGoing"}, {New, JustProgressed, InProgress}, {parts.bar, parts.clock, parts.timer, parts.reward});
    add({.name = "Completed", .duration = PopSeconds, .animate = popsIn(parts.claim, 1)}, {Completed},
        {parts.bar, parts.claim});
    add({.name = "Claimed",
         .duration = EndSeconds,
         .animate = popsIn(parts.tick, EndSeconds / PopSeconds),
         .events = {{EndSeconds, [&ends] { ends.ClaimedAnimComplete(); }}}},
        {Claimed}, {parts.bar, parts.tick});
    // Nothing moves in this state; its 0.8 seconds give the player time to see the row before it
    // folds.
    add({.name = "Expired", .duration = EndSeconds, .events = {{EndSeconds, [&ends] { ends.ExpiredAnimComplete(); }}}},
        {Expired}, {parts.bar, parts.clock, parts.timer});
    return graph;
}

/// The row fades and folds away, and those below it move up.
void AddDisappearGraph(SceneObject& root, MissionView& view) {
    constexpr float FoldSeconds = 0.35F;
    auto& group = root.Add<CanvasGroup>();
    auto& element = root.Add<LayoutElement>();
    // The alpha falls twice as fast as the ratio: halfway, after 0.175 seconds, it is down to 0
    // while the height is still 64 of 128. The second half just closes the gap.
    const auto fold = [&group, &element](float ratio) {
        group.SetAlpha(1 - 2 * ratio);
        auto& size = element.Edit();
        // Minimum and preferred height go down together; a minimum left at full height would stop
        // the row from folding.
        size.minHeight = size.preferredHeight = MissionsContainer::RowHeight * (1 - Eased(Ease::InOutQuad, ratio));
        size.flexibleHeight = 0;
    };
    // "Shown" animates nothing, so the full height is set here.
    fold(0);

    auto& graph = root.Add<Animator>();
    graph.AddState({.name = "Shown"});
    graph.AddState({.name = "Out",
                    .duration = FoldSeconds,
                    .animate = fold,
                    .events = {{FoldSeconds, [&view] { view.DisappearAnimComplete(); }}}});
    graph.AddTransition({.from = "Shown", .to = "Out", .trigger = MissionView::OutTrigger});
}

}  // namespace

void MissionViewTemplate(SceneObject& root, RewardAtlas atlas) {
    auto& view = root.Add<MissionView>();
    view.atlas = std::move(atlas);
    // These replace the header's defaults, which are one colour for both periods.
    view.dailyBG = Color::Hex(0xFFE7AE);
    view.weeklyBG = Color::Hex(0xE3D3FF);
    AddDisappearGraph(root, view);

    // It keeps its height while the row folds.
    SceneObject& body = Node(root, "Body");
    body.SetAnchors(Anchor::Left, Anchor::Right);
    body.SetSizeDelta({0, MissionsContainer::RowHeight});
    view.description = Text(body, "Description", Filling({.left = Inset, .right = TextRight, .top = 12, .bottom = 64}),
                            {.size = 38, .alignment = Anchor::Left});

    // The pointers are null until both helpers below have run, so the status graph has to come
    // after them.
    Parts parts{};
    AddProgressLine(body, view, parts);
    AddActions(body, view, parts);
    view.statusAnimator = AddStatusGraph(body, parts);
}

}  // namespace Vellamir::Common
