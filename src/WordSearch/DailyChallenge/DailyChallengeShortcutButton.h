#pragma once

#include "Common/UI/Kit/Box.h"
#include "Engine/Tasks/Routine.h"
#include "WordSearch/DailyChallenge/DailyChallengeButton.h"

namespace Vellamir::Engine {
class Shine;
}

namespace Vellamir::WordSearch {

/// Starts the day's board without passing through the daily screen, or tells how long there is to wait for it.
class DailyChallengeShortcutButton final : public DailyChallengeButton {
public:
    Engine::Handle<Engine::Shine> shineEffect;

    void UpdateLayout() override;

private:
    void GoToButton_OnClick() override;

    Engine::Routine Launch();

    Engine::Routine launch_;
};

/// A disc named "DailyShortcut".
DailyChallengeShortcutButton& AddDailyChallengeShortcutButton(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
