#pragma once

#include "Common/UI/Screens/AnimatedUIElement.h"

namespace Vellamir::Common {

/// An element that closes by itself, a while after its opening feedback.
class TimedAnimatedUIElement : public AnimatedUIElement {
public:
    float delayBeforeHide = 2;

    /// Starts the wait.
    virtual void OpeningFeedback_OnComplete();

private:
    Engine::Routine CloseAfterDelay();

    Engine::Routine closeRoutine_;
};

}  // namespace Vellamir::Common
