/*
 * Assembles one run of the game from the launch options and the host. The runtime is built first
 * from the description, and the constructor then reads that description back, provides the
 * services the game looks up, and ends by adding resources and requesting the boot scene.
 * CheckInstallation stands apart: the constructor does not call it, so a caller that wants a clear
 * error for missing data runs it beforehand.
 */
#include "App/Game.h"

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Audio/SoundOutput.h"
#include "Platform/Desktop/DataFolders.h"
#include "Platform/Desktop/DesktopPublisher.h"
#include "Platform/Drawing/InstallArtwork.h"
#include "Platform/Drawing/SystemFonts.h"
#include "Platform/Network/CurlNetwork.h"
#include "WordSearch/Publisher/AdvertBreak.h"
#include "WordSearch/Publisher/LegalPage.h"
#include "WordSearch/Startup/GameResources.h"
#include "WordSearch/Startup/GameScenes.h"

namespace Vellamir::App {
namespace {

using Engine::Provide;

Engine::ApplicationInfo Describe(const LaunchOptions& options, const Host& host) {
    return {.productName = ProductName,
            .version = Version(),
            .dataFolder = Platform::GameDataFolder(),
            .persistentDataFolder = std::filesystem::absolute(options.persistentDataFolder),
            .language = options.language,
            .isBatchMode = host.headless};
}

}  // namespace

std::string Version() {
    return TESSALY_VERSION;
}

void Game::CheckInstallation() {
    // Stops at the first name that is absent. Folders are only tested for existence, so a file
    // missing inside "art" is not noticed here.
    for (const char* name : {"config.json", "collectionsConfig.json", "levelsConfigV3.json", "localizationConfig.json",
                             "missionsConfig.json", "themesConfig.json", "art", "sounds"}) {
        const auto path = Platform::GameDataFolder() / name;
        if (!exists(path)) throw Engine::IoError(fmt::format("the game's data is missing: {}", path.string()));
    }
    Platform::SystemFonts::CheckAll();
}

Game::Game(const LaunchOptions& options, const Host& host) : runtime_(Describe(options, host), host.clock, host.seed) {
    const Engine::ApplicationInfo& info = Engine::Application::Info();

    // A headless run still gets the service and its file, but no function to show anything with.
    notifications_ = std::make_shared<Platform::LocalNotifications>(info.persistentDataFolder / "notifications.json",
                                                                    host.headless ? nullptr : &Platform::ShowOnDesktop);
    Provide<Engine::Notifications>(notifications_);
    Provide<Engine::Device>(host.device);
    Provide<Engine::Publisher>(std::make_shared<Platform::DesktopPublisher>(
        Platform::PublisherViews{.advertBreak = WordSearch::AdvertBreak::Show,
                                 .privacyPolicy = WordSearch::LegalPage::ShowPrivacyPolicy,
                                 .termsAndConditions = WordSearch::LegalPage::ShowTermsAndConditions}));
    Provide<Engine::Network>(std::make_shared<Platform::CurlNetwork>());
    Platform::InstallArtwork(info.dataFolder);
    if (!host.headless) Platform::StartSoundOutput();

    // Resources come before the scene request, so that they are in place when the boot scene is
    // built.
    WordSearch::AddGameResources();
    Engine::Scenes::LoadAsync(WordSearch::BootSceneIndex);
}

}  // namespace Vellamir::App
