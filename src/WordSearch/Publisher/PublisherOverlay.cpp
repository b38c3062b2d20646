/*
 * Stops the game's time while overlays are up and gives each its place above the game. Creation
 * takes a share in the common hold and opens the overlay; removal gives the share back.
 */
#include "WordSearch/Publisher/PublisherOverlay.h"

#include <limits>

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Time/Time.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::WordSearch {
namespace {

/// Shared, since one overlay may open before another has closed.
struct TimeHold {
    int overlays = 0;
    float scaleBefore = 1;
};

}  // namespace

void PublisherOverlay::OnCreated() {
    auto& hold = Engine::PerRun<TimeHold>();
    // Only the first overlay records the scale; a second would record the 0 set by the first, and
    // time would never resume.
    if (hold.overlays++ == 0) hold.scaleBefore = Engine::Time::Scale();
    Engine::Time::SetScale(0);
    // Without this the overlay's own animations would freeze too.
    Graph().ignoresTimeScale = true;

    Owner().KeepAcrossScenes();
    Owner().Add<Engine::IgnoresInputLock>();
    Get<Engine::Canvas>()->OverrideSorting(std::numeric_limits<int>::max(), Engine::SortingLayer::Highlight);
    closeButton->Clicked.Subscribe(this, [this] { Close(); });
    Open();
}

void PublisherOverlay::OnRemoved() {
    auto& hold = Engine::PerRun<TimeHold>();
    // Time resumes only with the last overlay's removal.
    if (--hold.overlays == 0) Engine::Time::SetScale(hold.scaleBefore);
}

void PublisherOverlay::OnCurrentStateUpdated() {
    // The graph also reports "Closed" as its entry state.
    if (CurrentState() == Common::UIState::Closed && TargetedState() == Common::UITargetedState::Closed) {
        Owner().Destroy();
    }
}

}  // namespace Vellamir::WordSearch
