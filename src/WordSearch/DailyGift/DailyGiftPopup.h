#pragma once

#include <string>
#include <vector>

#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {
class TimeSpanViewUpdater;
}

namespace Vellamir::WordSearch {

class GiftButton;

/// Lets the player pick a box and collect its coins while a gift is waiting; counts down to the next one otherwise.
class DailyGiftPopup final : public Common::BasePopup {
public:
    std::vector<Engine::Handle<GiftButton>> giftButtons;
    /// Where the chosen box goes; anchored like the boxes.
    Engine::Handle<Engine::SceneObject> giftMiddle;
    /// Carries a `CanvasGroup`.
    Engine::Handle<Engine::Button> collectButton;
    /// Its term invites the player to pick a box.
    Engine::Handle<Engine::Label> contextualText;
    Engine::Handle<Engine::Button> closeButton;
    /// Holds the countdown's label.
    Engine::Handle<Engine::SceneObject> timerBar;
    /// Holds the amount's label, and may hold a particle effect.
    Engine::Handle<Engine::Image> rewardIcon;
    /// A term.
    std::string comeBackLaterStr;

    /// The object name of the chosen box.
    const std::string& SelectedGiftName() const { return selectedGiftName_; }

private:
    void OnStarted() override;
    void OnOpened() override;

    void UpdateView();
    void RemoveListeners();
    Engine::Routine OnGiftChosen(Engine::Handle<GiftButton> chosen);
    void RevealReward();
    Engine::Task<> Collect();

    std::string selectGiftStr_;
    Engine::Handle<Common::TimeSpanViewUpdater> timeSpanViewUpdater_;
    std::string selectedGiftName_;
    int amount_ = 0;
};

void DailyGiftPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
