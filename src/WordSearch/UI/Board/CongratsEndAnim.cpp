/*
 * Plays the celebration of a solved board and ties it to a task that the caller can await. `Play`
 * stores the callback, opens the element and returns the task. The graph built in
 * `AddCongratsEndAnim` then drives the rest: its events run the callback at 0.5 seconds and
 * complete the task at 1.8. Removing the component completes the task too, so a waiting caller is
 * not left hanging.
 */
#include "WordSearch/UI/Board/CongratsEndAnim.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Shadow.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

Task<> CongratsEndAnim::Play(std::function<void()> closeGridCallback) {
    // Stored before `Open`, because the opening's events are what call it.
    closeGridCallback_ = std::move(closeGridCallback);
    Open();
    return currentTaskCompletionSource_.GetTask();
}

void CongratsEndAnim::TrigerCloseGridCallback() {
    if (closeGridCallback_) closeGridCallback_();
}

void CongratsEndAnim::OpeningFeedback_OnComplete() {
    TimedAnimatedUIElement::OpeningFeedback_OnComplete();
    SetResult();
}

CongratsEndAnim& AddCongratsEndAnim(SceneObject& parent) {
    constexpr float Seconds = 1.8F;
    SceneObject& root = Kit::Node(parent, "CongratsEnd");
    auto& anim = root.Add<CongratsEndAnim>();
    anim.delayBeforeHide = 0;

    // All parts hang on this one node of no size, so a single scale makes the star, rays and
    // ribbon grow together from one point.
    SceneObject& emblem = Kit::Node(root, "Emblem", Kit::Sized(0, 0));
    const Vector2 starAt(0, 170);
    SceneObject& rays = Kit::Picture(emblem, "Rays", Kit::At(Anchor::Center, starAt, Vector2(900)), "rays").Owner();
    Kit::Picture(emblem, "Star", Kit::At(Anchor::Center, starAt, Vector2(300)), "star");
    SceneObject& ribbon =
        Kit::Shape(emblem, "Ribbon", Kit::At(Anchor::Center, {0, -60}, {820, 170}), Style::Ink).Owner();
    ribbon.Add<Shadow>();
    Kit::Text(ribbon, "Text", Kit::Filling(Margins::Sides(50, 0)),
              {.term = "GameScreen/Solved", .size = 88, .color = Style::White});

    // The found words get a moment alone; then the emblem takes the place of the board.
    const auto pose = [&root, &emblem, &rays](float openness) {
        // Nothing shows until openness 0.4. The alpha is full at 0.5 and the scale's easing ends
        // at 0.6; at 0.45 the alpha is 0.5 and the easing is a quarter of the way.
        root.Get<CanvasGroup>()->SetAlpha((openness - 0.4F) * 10);
        emblem.SetScale(Eased(Ease::OutBack, (openness - 0.4F) * 5));
        rays.SetRotation(-40 * openness);
    };
    Kit::OpenCloseGraph(root, {.pose = pose,
                               .openSeconds = Seconds,
                               .closeSeconds = 0.3F,
                               .openingEvents = {{0.5F, [&anim] { anim.TrigerCloseGridCallback(); }},
                                                 {Seconds, [&anim] { anim.OpeningFeedback_OnComplete(); }}}});
    return anim;
}

}  // namespace Vellamir::WordSearch
