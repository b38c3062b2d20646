/*
 * Moves the kept frame time a tenth of the way towards the latest one on each frame, so a single
 * spike barely shows.
 */
#include "Common/UI/Text/FPSTextDisplay.h"

#include "Engine/Text/Format.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {

void FPSTextDisplay::OnFrame() {
    constexpr float Smoothing = 0.1F;
    deltaTime_ += (Engine::Time::Delta() - deltaTime_) * Smoothing;
    // The average starts at 0, which must not be divided by. At a steady 0.02 s the first frame
    // gives 0.002, shown as 2 ms and 500 fps, and later ones climb to the true value.
    if (deltaTime_ > 0) SetText(Engine::Format(DISPLAY_TEXT_FORMAT, deltaTime_ * 1000, 1 / deltaTime_));
}

}  // namespace Vellamir::Common
