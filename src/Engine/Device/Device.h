#pragma once

#include <string>

namespace Vellamir::Engine {

/// The machine that the game runs on; reach it with `Service<Device>()`.
class Device {
public:
    virtual ~Device() = default;

    /// Hands a link to the player's browser or mail program. A failure is logged.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// The same text at every launch of this installation. It tells nothing about the machine or its user.
    virtual std::string UniqueIdentifier() = 0;

    /// Of the display that shows the game, in hertz.
    virtual int RefreshRate() const = 0;
    /// The most frames a second that the loop runs.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetScreenSleepAllowed(bool allowed) = 0;
};

}  // namespace Vellamir::Engine
