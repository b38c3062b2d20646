#pragma once

#include <string>

#include "Common/UI/Kit/Box.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::Common {
class TimeSpanViewUpdater;
}

namespace Vellamir::WordSearch {

/// Makes the button of its object open the daily gift, and shows whether one is waiting or how long it will be. It
/// destroys that object when the gift is switched off.
class DailyGiftButtonHandler final : public Engine::Component {
public:
    /// The mark of a waiting gift.
    Engine::Handle<Engine::SceneObject> notif;
    Engine::Handle<Engine::SceneObject> timerIcon;
    /// Shows its term while a gift is waiting.
    Engine::Handle<Engine::Label> contextualText;

private:
    void OnStarted() override;
    void UpdateView();
    Engine::Task<> Button_OnClick();

    std::string waitingTerm_;
    Engine::Handle<Common::TimeSpanViewUpdater> timeSpanViewUpdater_;
};

DailyGiftButtonHandler& AddDailyGiftButton(Engine::SceneObject& parent, const Common::Kit::Box& box);

/// Shows the gift popup with the top bar's coin wallet alone, and gives the menu its bar back afterwards.
Engine::Task<> ShowDailyGiftPopup();

}  // namespace Vellamir::WordSearch
