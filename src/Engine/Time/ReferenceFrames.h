#pragma once

#include "Engine/Time/Time.h"

namespace Vellamir::Engine {

/// What is tuned in steps per frame is tuned for frames of this many seconds.
inline constexpr float ReferenceFrameTime = 1.0F / 60;

/// How many such frames this one stands for. A step scaled by it looks the same on every display.
inline float ReferenceFrames() {
    return Time::Delta() / ReferenceFrameTime;
}

}  // namespace Vellamir::Engine
