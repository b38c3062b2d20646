#pragma once

#include "Common/UI/Kit/Box.h"
#include "Engine/Graphics/Sprite.h"
#include "WordSearch/DailyChallenge/DailyChallengeButton.h"

namespace Vellamir::Engine {
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The menu's card, which opens the daily screen.
class DailyChallengeHomeButton final : public DailyChallengeButton {
public:
    Engine::Handle<Engine::Label> subtitleText;
    /// Holds a label, and does what the card does.
    Engine::Handle<Engine::Button> secondaryPlayButton;
    Engine::Handle<Engine::Image> dailyImage;
    Engine::Sprite simpleCup;
    Engine::Sprite challengeCompletedCup;

    void UpdateLayout() override;

private:
    void OnStarted() override;
    void GoToButton_OnClick() override;

    void ShowDay();
};

/// Named "DailyChallenge". `box` should be 900 x 240.
DailyChallengeHomeButton& AddDailyChallengeHomeButton(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
