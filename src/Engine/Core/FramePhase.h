#pragma once

#include "Engine/Core/Event.h"

namespace Vellamir::Engine {

/// The places in a frame where the engine's systems and the platform do their work, in order.
enum class FramePhase {
    Input,
    /// After due delays and workers: other results from outside the loop.
    Continuations,
    /// After `OnFrame` and the routines.
    Tweens,
    /// Before `OnLateFrame`.
    Animation,
    /// After layout.
    Draw,
};

/// Raised once a frame.
Event<>& OnPhase(FramePhase phase);
/// Raised after `Animation` for as long as components that were made late keep being started, so that their graphs can
/// report their entry states before their first `OnLateFrame`.
Event<>& OnLateStart();
/// Raised once every component has been told of a pause or of the quit: the process may not run again after it.
Event<>& OnSuspended();

}  // namespace Vellamir::Engine
