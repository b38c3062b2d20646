#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "WordSearch/Themes/DifficultySetting.h"
#include "WordSearch/Themes/ThemeDefinition.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class ProgressBar;

/// One tile of a `ThemesList`. Its object is a button.
class ThemeButton final : public Engine::Component {
public:
    static constexpr Engine::Vector2 Size{460, 430};

    Engine::Handle<Engine::Image> bg;
    /// Carries a `Greyscale`, a `Shadow` for its outline and a `Shine`.
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> titleText;
    Engine::Color completedBgColor = Engine::Color::Hex(0xF7BF45);

    // Under the title: a tile of the themes screen always shows its progression; one of the genius screen shows its
    // score, or the lock while the theme is locked.
    Engine::Handle<Engine::SceneObject> lockContainer;
    Engine::Handle<Engine::SceneObject> progression;
    Engine::Handle<Engine::SceneObject> scoring;

    /// Holds `costText`, and is in sight on a locked tile of either screen.
    Engine::Handle<Engine::SceneObject> priceTag;
    Engine::Handle<Engine::Label> costText;
    Engine::Handle<ProgressBar> progressBar;
    Engine::Handle<Engine::Label> victoryCounter;
    Engine::Handle<Engine::Label> scoringText;

    /// The coins that completing the theme pays.
    Engine::Handle<Engine::SceneObject> rewardIndicator;
    Engine::Handle<Engine::Image> rewardBackground;
    Engine::Handle<Engine::Image> rewardBackgroundLocked;
    Engine::Handle<Engine::Label> rewardAmount;
    Engine::Handle<Engine::SceneObject> loadingIndicator;

    const ThemeDefinition& Theme() const { return theme_; }

    /// Both throw for a theme with an unknown kind of lock.
    void InitWithProgression(ThemeDefinition theme, Difficulty difficulty, int fromVictories, int toVictories,
                             int totalVictories, bool unlocked);
    void InitWithScore(ThemeDefinition theme, int score, bool unlocked);

    void ShowLoading();

private:
    void OnCreated() override;
    void Init(ThemeDefinition theme, bool unlocked);
    void ShowCost();
    void ShowCompleted(bool completed);

    ThemeDefinition theme_;
};

void ThemeButtonTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
