#pragma once

namespace Vellamir::Platform {

/// Plays the running engine's sound on the default device until the run ends. The device is let go while the
/// application is paused; when there is none, the game plays silently.
void StartSoundOutput();

}  // namespace Vellamir::Platform
