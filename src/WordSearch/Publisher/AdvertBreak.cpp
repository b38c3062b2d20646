/*
 * Runs a countdown in real time and reports through a task whether it reached its end. Show
 * creates the overlay, OnFrame advances the count and closes it, and OnRemoved settles the task.
 */
#include "WordSearch/Publisher/AdvertBreak.h"

#include <cmath>

#include "Common/Services/ResourcesTools.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Device/Application.h"
#include "Engine/Time/Time.h"

namespace Vellamir::WordSearch {

namespace Kit = Common::Kit;
namespace Style = Common::Style;

Engine::Task<bool> AdvertBreak::Show() {
    return Common::ResourcesTools::CreateInstanceFromTemplateOrThrow<AdvertBreak>().watched_.GetTask();
}

void AdvertBreak::OnFrame() {
    // Once closing begins the count stands still, so a break cut short stays below Duration and
    // yields false.
    if (TargetedState() == Common::UITargetedState::Closed) return;
    Engine::Application::KeepAwake();
    // Scaled time stands at zero under an overlay. The clamp makes the end exactly Duration.
    elapsed_ = std::min(elapsed_ + Engine::Time::UnscaledDelta(), Duration);
    progress->SetFillAmount(elapsed_ / Duration);
    // Rounded up: 2.1 seconds left reads 3.
    secondsLeft->SetText(std::to_string(std::lround(std::ceil(Duration - elapsed_))));
    if (elapsed_ >= Duration) Close();
}

void AdvertBreak::OnRemoved() {
    // The base class gives up its hold on time before the waiting code hears the result.
    PublisherOverlay::OnRemoved();
    watched_.TrySetResult(elapsed_ >= Duration);
}

void AdvertBreakTemplate(Engine::SceneObject& root) {
    const Kit::PopupParts frame =
        Kit::PopupFrame(root, {.titleTerm = "Publisher/BreakTitle", .picture = "teacup", .closable = true});
    Kit::Paragraph(frame.card, "Explanation", "Publisher/BreakText");
    const Kit::BarParts bar = Kit::Bar(frame.card, "Countdown", Kit::Sized(Style::PopupInnerWidth, 64), Style::Lilac);

    auto& advert = root.Add<AdvertBreak>();
    advert.closeButton = frame.closeButton;
    advert.progress = bar.fill;
    advert.secondsLeft = bar.label;
}

}  // namespace Vellamir::WordSearch
