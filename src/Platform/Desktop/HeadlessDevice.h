#pragma once

#include <string>
#include <vector>

#include "Engine/Device/Device.h"

namespace Vellamir::Platform {

/// The device of a run without a window: it keeps what it is told and touches nothing of the desktop.
class HeadlessDevice final : public Engine::Device {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string UniqueIdentifier() override { return "headless"; }
    int RefreshRate() const override { return 60; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetScreenSleepAllowed(bool allowed) override { screenSleepAllowed = allowed; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    int targetFrameRate = 0;
    bool screenSleepAllowed = true;
};

}  // namespace Vellamir::Platform
