/*
 * Sets up a windowed run and stays in its loop until the player quits. The set-up order matters
 * twice: each step relies on the ones before it, and the locals are destroyed in reverse, so the
 * game goes before the window, and the window before the log and the folder lock. Unsaved progress
 * is looked for only after the loop has ended.
 */
#include "App/Play.h"

#include <random>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Device/PlayerWrites.h"
#include "Platform/Desktop/CrashRecorder.h"
#include "Platform/Desktop/DataFolders.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/FolderLock.h"
#include "Platform/Desktop/LogFile.h"
#include "Platform/Desktop/Window.h"
#include "Platform/Desktop/WindowLoop.h"

namespace Vellamir::App {
namespace {

// The distribution spreads the device's output over the full 64-bit range, whatever the width of
// one draw.
std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

void Play(LaunchOptions options) {
    // A reference into the by-value copy, so the default filled in here also reaches the Game
    // below.
    std::filesystem::path& folder = options.persistentDataFolder;
    if (folder.empty()) folder = Platform::DefaultPersistentDataFolder();

    Game::CheckInstallation();
    const Platform::Display display;
    // Taken before the log, crash and window files are opened, since all of them live in this
    // folder.
    const Platform::FolderLock lock(folder);
    // The log comes before the window and outlives it, so that what the window says of its place is kept too.
    const Platform::LogFile log(folder / "tessaly.log");
    const Engine::LogSink console(&Platform::PrintFaults);
    const Platform::CrashRecorder crashes(folder / "crash.txt");

    Platform::Window window(display, ProductName, folder / "window.json");
    window.SetIcon(Platform::GameDataFolder() / "art" / "app-icon.svg");
    Engine::EngineLog::Info(fmt::format("{} {}, language {}", ProductName, Version(), options.language));

    Game game(options, {.clock = std::make_shared<Engine::SystemClock>(),
                        .seed = FreshSeed(),
                        .device = std::make_shared<Platform::DesktopDevice>(window),
                        .headless = false});
    Platform::WindowLoop(window, game.Runtime(), game.Notifications()).Run();
    // The quit has made its last attempt.
    if (const auto failure = Engine::PlayerWrites::Failing()) {
        throw Engine::IoError(fmt::format("the latest progress is not saved in {}: {}", failure->folder.string(),
                                          Engine::Describe(failure->problem)));
    }
}

}  // namespace Vellamir::App
