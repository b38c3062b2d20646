#pragma once

#include <memory>

#include "Common/UI/Kit/Box.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {
class AvailabilityFromDateTimeOffsetProvider;
}

namespace Vellamir::Engine {
class Label;
class Shine;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Beside a `Button`: offers coins for a rewarded advert, at most once per cooling period. All such buttons share that
/// period, through the save.
class FreeCoinsButton final : public Engine::Component {
public:
    /// The offer, or the time left.
    Engine::Handle<Engine::Label> coinsText;
    Engine::Handle<Engine::SceneObject> notificationIcon;
    Engine::Handle<Engine::Shine> shinyFx;

    bool IsAvailable();

private:
    void OnStarted() override;
    void OnFrame() override;

    Common::AvailabilityFromDateTimeOffsetProvider& Provider();
    Engine::Routine Glint();
    Engine::Task<> Button_OnClick();
    Engine::Task<> OnRewardedAdWatched(bool watched);

    std::shared_ptr<Common::AvailabilityFromDateTimeOffsetProvider> provider_;
    int coins_ = 100;
};

/// A wide pill with one line of text.
FreeCoinsButton& AddFreeCoinsButton(Engine::SceneObject& parent, const Common::Kit::Box& box);
/// Two lines, for a box of about 220 x 110.
FreeCoinsButton& AddCompactFreeCoinsButton(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
