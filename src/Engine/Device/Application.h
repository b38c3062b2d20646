#pragma once

#include <filesystem>
#include <string>

namespace Vellamir::Engine {

/// What the program is and where it runs.
struct ApplicationInfo {
    std::string productName;
    std::string version;
    /// Ships with the program; read-only.
    std::filesystem::path dataFolder;
    /// The player's files.
    std::filesystem::path persistentDataFolder;
    /// Two letters: the language that the player asked for, or the system's.
    std::string language = "en";
    /// True when there is no window.
    bool isBatchMode = false;
};

namespace Application {

const ApplicationInfo& Info();
/// `Info().isBatchMode` of the run that exists now, false between runs. Unlike `Info`, any thread may ask.
bool IsBatchMode();

/// Asks the loop to end after this frame.
void Quit();
bool IsQuitRequested();

/// Asks for the next frame to follow at the full rate. Tweens, graphs and `NextFrame` do so themselves; call it from an
/// `OnFrame` that moves something, since an idle loop only ticks a few times a second.
void KeepAwake();

}  // namespace Application
}  // namespace Vellamir::Engine
