/*
 * Turns a button click into a rewarded advert and reports the outcome through one of two events,
 * with the button itself as the argument.
 */
#include "Common/Ads/WatchAdsButton.h"

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

Engine::Handle<Engine::Button> WatchAdsButton::Button() const {
    return Get<Engine::Button>();
}

void WatchAdsButton::OnStarted() {
    Button()->Clicked.Subscribe(this, &WatchAdsButton::Button_OnClick);
}

void WatchAdsButton::OnRemoved() {
    AdFullyWatched.Clear();
    AdNotFullyWatched.Clear();
}

void WatchAdsButton::Button_OnClick() {
    if (!placement) Engine::EngineLog::Error("No placement set");

    // Lets go of a second finger that still holds it.
    Button()->SetInteractable(false);
    Button()->SetInteractable(true);

    // The answer may come after the button is gone, so the callback holds a handle and raises
    // nothing once that is empty.
    Engine::Service<Engine::Publisher>().ShowRewardedAd([self = Engine::Handle(this)](bool watched) {
        if (self) (watched ? self->AdFullyWatched : self->AdNotFullyWatched).Raise(*self);
    });
}

}  // namespace Vellamir::Common
