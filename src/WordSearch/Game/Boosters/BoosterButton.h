#pragma once

#include "Common/UI/Kit/Box.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/Game/BoosterType.h"
#include "WordSearch/Game/Boosters/BoosterTutorialConfig.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::WordSearch {

class BoosterFtuePopup;

/// Hides its button in the adventure until the booster's level is reached, and introduces it on that level. What a
/// press does is up to the game screen.
class BoosterButton : public Engine::Component {
public:
    BoosterType boosterType = BoosterType::ROTATE;

    Engine::Handle<Engine::Button> Button() const;
    /// Whether the last `SetActiveIfUnlocked` left it interactable.
    bool IsUnlocked() const { return isUnlocked_; }
    void SetActiveIfUnlocked(bool wantToBeActive);

    /// Throws when the booster has none.
    const BoosterTutorialStepConfig& GetCurrentTutoStep() const;
    /// Completes when the first-time hint is over, or at once when it is not due.
    Engine::Task<> PlayTutoIfNecessary();

protected:
    virtual Engine::Task<> PlayTutoIfNecessary(BoosterTutorialStepConfig step, int unlockLevel);
    virtual void DoActionBeforeOpenFTUEPopup() {}
    void OnRemoved() override;

private:
    /// False when the hint had already ended.
    bool EndIntroduction();

    Engine::Handle<BoosterFtuePopup> ftuePopup_;
    bool isIntroducing_ = false;
    bool isUnlocked_ = false;
};

Engine::Sprite BoosterPicture(BoosterType type);

inline constexpr float BoosterButtonSize = 132;

/// A white disc named "Rotate", "Hint" or "Fan". The last two are `ConsumableBoosterButton`s, whose price tag hangs 20
/// below the box.
BoosterButton& AddBoosterButton(Engine::SceneObject& parent, BoosterType type,
                                const Common::Kit::Box& box = Common::Kit::Sized(BoosterButtonSize, BoosterButtonSize));

}  // namespace Vellamir::WordSearch
