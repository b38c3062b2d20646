#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Device/Device.h"
#include "Engine/Runtime.h"
#include "Platform/Desktop/LocalNotifications.h"

namespace Vellamir::App {

inline constexpr auto ProductName = "Tessaly";
std::string Version();

/// What the player can choose on the command line.
struct LaunchOptions {
    std::filesystem::path persistentDataFolder;
    std::string language = "en";
};

/// What differs between a run in a window and one without.
struct Host {
    std::shared_ptr<Engine::Clock> clock;
    std::uint64_t seed = 0;
    std::shared_ptr<Engine::Device> device;
    /// A headless run plays no sound and shows no notification.
    bool headless = true;
};

/// One run of the whole game: the engine, given every platform service and every resource. It boots on its first frame.
/// This is the one place where the platform and the game meet.
class Game {
public:
    /// Throws an error, worded for the player, when the read-only data folder is incomplete or a font is missing.
    static void CheckInstallation();

    Game(const LaunchOptions& options, const Host& host);

    Engine::Runtime& Runtime() { return runtime_; }
    Platform::LocalNotifications& Notifications() { return *notifications_; }

private:
    Engine::Runtime runtime_;
    std::shared_ptr<Platform::LocalNotifications> notifications_;
};

}  // namespace Vellamir::App
