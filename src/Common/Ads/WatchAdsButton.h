#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::Common {

class WatchAdsButton;
using WatchAdsButtonEventHandler = Engine::Event<WatchAdsButton&>;

/// The base of buttons that show a rewarded advert, and then say whether it was watched to its end.
class WatchAdsButton : public Engine::Component {
public:
    /// Names where the advert is offered.
    std::optional<std::string> placement;

    WatchAdsButtonEventHandler AdFullyWatched;
    WatchAdsButtonEventHandler AdNotFullyWatched;

    Engine::Handle<Engine::Button> Button() const;

protected:
    WatchAdsButton() = default;

    void OnStarted() override;
    void OnRemoved() override;

private:
    void Button_OnClick();
};

}  // namespace Vellamir::Common
