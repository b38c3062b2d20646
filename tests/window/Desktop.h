#pragma once

#include <string>

/// Works a window on the X server from outside, as a player and a window manager do. Windows are named by their title.
namespace Vellamir::Testing::Desktop {

/// Runs xdotool commands, in which the window is "%1". A failure fails the test.
void Xdotool(const std::string& title, const std::string& commands);
/// What a click on the title bar's cross sends.
void AskToClose(const std::string& title);

}  // namespace Vellamir::Testing::Desktop
