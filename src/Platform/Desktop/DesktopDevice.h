#pragma once

#include <string>

#include "Engine/Device/Device.h"

namespace Vellamir::Platform {

class Window;

/// The device of a run with a window, which must outlast it.
class DesktopDevice final : public Engine::Device {
public:
    explicit DesktopDevice(Window& window) : window_(window) {}

    void OpenUrl(const std::string& url) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    /// Drawn at random on first use, and kept in the persistent-data folder.
    std::string UniqueIdentifier() override;
    int RefreshRate() const override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetScreenSleepAllowed(bool allowed) override;

private:
    Window& window_;
    std::string identifier_;
};

}  // namespace Vellamir::Platform
