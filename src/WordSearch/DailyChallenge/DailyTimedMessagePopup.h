#pragma once

#include "Common/UI/Screens/BasePopup.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::WordSearch {

class DailyChallengeTimer;

/// Shows the time until the next daily challenge, and closes by itself.
class DailyTimedMessagePopup final : public Common::BasePopup {
public:
    Engine::Handle<DailyChallengeTimer> timer;
    /// In seconds.
    float delayBeforeClose = 2;

    /// Opens it.
    void StartWaitAndCallback();

private:
    Engine::Routine WaitAndClose();
};

void DailyTimedMessagePopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
