/*
 * Describes an object that plays, pauses and resets, and whose changes of state other code can
 * follow through an event.
 */
#pragma once

#include "Common/System/IPlayable.h"
#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

class IPlayableAsync;
using IPlayableAsyncEventHandler = Engine::Event<IPlayableAsync&>;

/// As `IPlayable`, with transitions that take time.
class IPlayableAsync {
public:
    virtual ~IPlayableAsync() = default;

    virtual PlayableState State() const = 0;
    virtual IPlayableAsyncEventHandler& StateUpdated() = 0;

    // Whether the state changed is known only once the task has finished, not when the call
    // returns.
    virtual Engine::Task<bool> Play() = 0;
    virtual Engine::Task<bool> Pause() = 0;
    virtual Engine::Task<> ResetAndPlay() = 0;
    virtual Engine::Task<> ResetAndPause() = 0;
    // Unlike the other transitions, this gives the caller nothing to await.
    virtual void Reset() = 0;
};

}  // namespace Vellamir::Common
