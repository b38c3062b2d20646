/*
 * Opens a banner, keeps it up for a set time, closes it again and then completes the caller's
 * task. `PlayAndHide` starts this, and the changes of state do the rest: Opened starts the timed
 * close, and the final Closed resolves the completion source. That source exists just while a
 * showing is under way, so it also tells whether a new one must be started.
 */
#include "WordSearch/GameOver/GameOverBannerAnim.h"

#include <utility>

#include "Common/Services/ResourcesTools.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/Audio/SoundsList.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using Common::UIState;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

GameOverBannerAnim& GameOverBannerAnim::CreateInstance(SceneObject& parent) {
    return Common::ResourcesTools::CreateInstanceFromTemplateOrThrow<GameOverBannerAnim>({}, parent);
}

Task<> GameOverBannerAnim::PlayAndHide() {
    if (!currentTaskCompletionSource_) {
        SoundsList::Instance().GameOver->Play();
        currentTaskCompletionSource_.emplace(this);
        // Names the base class because the `Open` of this class throws.
        AnimatedUIElement::Open();
    }
    return currentTaskCompletionSource_->GetTask();
}

void GameOverBannerAnim::Open() {
    throw Error("Use PlayAndHide() instead to be more semantically correct.");
}

void GameOverBannerAnim::OnCurrentStateUpdated() {
    if (CurrentState() == UIState::Opened) CloseAfterDuration();

    // A new banner reports Closed on its way to opening.
    if (CurrentState() != UIState::Closed || TargetedState() != Common::UITargetedState::Closed) return;
    // Emptied before it is completed, so that a `PlayAndHide` called from whatever the completion
    // sets off starts a new showing instead of joining the finished one.
    if (const auto play = std::exchange(currentTaskCompletionSource_, std::nullopt)) play->TrySetResult();
}

Routine GameOverBannerAnim::CloseAfterDuration() {
    // Unscaled time, so that a paused or slowed game does not hold up the banner.
    co_await WaitUnscaledSeconds(openDuration);
    Close();
}

void GameOverBannerAnimTemplate(SceneObject& root) {
    SceneObject& content = Kit::OverlayFrame(root, Style::Dim.WithAlpha(0.45F));
    root.Add<GameOverBannerAnim>();

    SceneObject& ribbon = Kit::Shape(content, "Ribbon", Kit::Sized(860, 190), Style::Alert).Owner();
    ribbon.Add<Shadow>();
    ribbon.SetRotation(4);
    Kit::Text(ribbon, "Text", Kit::Filling(Margins::Sides(60, 0)),
              {.term = "GameOver/TimeIsUp", .size = 96, .color = Style::White});
    Kit::Picture(ribbon, "Clock", Kit::At(Anchor::Top, {0, 250}, Vector2(280)), "clock");
}

}  // namespace Vellamir::WordSearch
