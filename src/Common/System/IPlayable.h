#pragma once

#include "Engine/Core/Event.h"

namespace Vellamir::Common {

/// None is "not started, or reset"; leaving it runs the object's initialisation.
enum class PlayableState { None = 0, Playing = 1, Paused = 2 };

class IPlayable;
using IPlayableEventHandler = Engine::Event<IPlayable&>;

class IPlayable {
public:
    virtual ~IPlayable() = default;

    virtual PlayableState State() const = 0;
    virtual bool IsPlaying() const { return State() == PlayableState::Playing; }
    virtual bool IsStopped() const { return State() == PlayableState::Paused; }
    /// Raised once for each change, with the new state already readable.
    virtual IPlayableEventHandler& StateUpdated() = 0;

    /// False when it was in that state already.
    virtual bool Play() = 0;
    virtual bool Pause() = 0;
    virtual void ResetAndPlay() = 0;
    virtual void ResetAndPause() = 0;
    virtual void Reset() = 0;
};

}  // namespace Vellamir::Common
