#pragma once

#include "App/Game.h"

namespace Vellamir::App {

/// Runs the game in a window until the player quits. When it cannot start it throws, having changed nothing on disk.
/// An empty folder in `options` means the user's own. A quit that leaves progress unsaved throws an `IoError` that
/// names the folder and the reason.
void Play(LaunchOptions options);

}  // namespace Vellamir::App
