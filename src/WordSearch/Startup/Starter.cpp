/*
 * Takes the game from the boot scene to its first screen. Boot opens the loading screen, runs the
 * load steps behind it and only then releases the game scene, which has been loading in the
 * meantime. The change of scene calls OnSceneChanged, which opens the menu or starts the tutorial.
 * If loading fails, Boot reports it and ends early, so the game scene is not released.
 */
#include "WordSearch/Startup/Starter.h"

#include <filesystem>

#include <fmt/format.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Server/Request.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/Log.h"
#include "Common/Services/ResourcesTools.h"
#include "Common/UI/Screens/LoadingScreen.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/DailyChallenge/DailyChallengeNotificationsHandler.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Startup/GameScenes.h"
#include "WordSearch/Startup/LoadSteps.h"
#include "WordSearch/UI/Menu/MenuScreen.h"

namespace Vellamir::WordSearch {
namespace {

using namespace std::chrono_literals;
using Common::LoadingScreen;
using Common::UIManager;
using Engine::Service;
using Engine::Task;
namespace Log = Common::Log;

constexpr auto FirstWait = 1000ms;
constexpr auto PollInterval = 300ms;

// A failure is logged and goes no further, so a save that cannot be brought up to date does not
// stop the start.
void MigrateOrLog() {
    try {
        Starter::UpdatePreviousSave();
    } catch (...) {
        Log::Exception(Engine::Error("[First Launch Check]: Failed to update previous save", std::current_exception()));
    }
}

void SetUpDevice() {
    auto& device = Service<Engine::Device>();
    device.SetTargetFrameRate(device.RefreshRate());
    device.SetScreenSleepAllowed(false);
}

void ReportFailure(const std::exception_ptr& failure) {
    const std::string text = Engine::Describe(failure);
    Log::Exception(Engine::Error("[First Launch Check]: " + text));

    const std::string backend = Common::LocalConfigManager::Instance()->GetApiUrl();
    // Without a backend address the log entry above is the whole report.
    if (backend.empty()) return;
    // The slash is added only where the address lacks one, so both forms end in a single "/debug".
    Common::Request::Post(backend + (backend.ends_with('/') ? "debug" : "/debug"),
                          {{"Error", "Failed to initialize tessaly: " + text}});
}

void LogPlayer(std::string_view tag) {
    Log::Info(fmt::format("[{}]: Level = {}", tag, UserDatas::Level()));
    Log::Info(fmt::format("[{}]: TutoIsCompleted = {}", tag, UserDatas::TutoIsCompleted() ? "True" : "False"));
    Log::Info(fmt::format("[{}]: Coins = {}", tag, UserDatas::Coin()));
    Log::Info(fmt::format("[{}]: Stars = {}", tag, UserDatas::Star()));
}

}  // namespace

void Starter::OnStarted() {
    // The first screen is opened from here, after this scene has been replaced.
    Owner().KeepAcrossScenes();
    // The task is not awaited: OnStarted returns while Boot goes on by itself. Boot uses this
    // object across the change of scene, hence the call above.
    Boot();
}

Task<> Starter::Boot() {
    co_await Engine::Delay(FirstWait);
    managersHolder->SetActive(true);
    // Subscribed before the load begins, so that the change to the game scene cannot be missed.
    Service<Engine::Publisher>().SceneChanged().Subscribe(this, &Starter::OnSceneChanged);
    const auto gameScene = Engine::Scenes::LoadAsync(GameSceneIndex);
    // The scene may load but not take over yet, as its objects count on every load step having
    // ended.
    gameScene->allowActivation = false;

    UIManager::Initialize();
    const Engine::Handle<LoadingScreen> screen = co_await UIManager::SetScreen<LoadingScreen>();
    // The steps start only once the screen has fully opened, which is checked every 300 ms.
    co_await Engine::PollUntil([screen] { return screen->CurrentState() == Common::UIState::Opened; }, PollInterval,
                               Common::ApplicationPlayToken::Token());
    Engine::Input::SetMultiTouchEnabled(false);
    co_await WaitForPersistentDataPathAsync();

    try {
        // Comes before the load steps because they read the save, as InitializeConsumables does
        // for the old amounts.
        MigrateOrLog();
        SetUpDevice();
        co_await screen->Load(LoadSteps());
    } catch (...) {
        ReportFailure(std::current_exception());
        // Leaves the state unchanged and the game scene held back, so the loading screen is not
        // replaced from here.
        co_return;
    }
    state_ = Common::InitializationState::Initialized;
    Log::Info("[First Launch Check]: Initialization ended");
    Log::Info(fmt::format("[First Launch Check]: Minimal version forced: {}", ForcedMinVersion));
    Log::Info("[First Launch Check]: IsInitialised!");
    // With a saved version the player is logged twice, under both tags; without one, only under
    // the second.
    if (std::optional<Version> saved; TryGetSavedVersion(saved)) LogPlayer("Subsequent Launch");
    LogPlayer("UserDatas Debug");

    co_await Service<Engine::Publisher>().ServicesReady();
    // Lets the scene go ahead, now that the steps and the publisher's services are both ready.
    gameScene->allowActivation = true;
    Common::ResourcesTools::GetTemplateOrThrow("TopBar").Instantiate(UIManager::Root());
}

/// Opens the first screen.
void Starter::OnSceneChanged() {
    // A player who has not finished the tutorial is sent into it at every launch and does not get
    // the menu first.
    if (UserDatas::TutoIsCompleted()) {
        UIManager::SetScreen<MenuScreen>();
    } else {
        GameManager::Instance()->StartTutorial();
    }
    // Created on both paths, after the first screen or the tutorial has been asked for.
    DailyChallengeNotificationsHandler::CreateInstance();
}

// Checks every 300 ms until the folder for saved data exists. Boot waits for this before it
// touches the save, and there is no time limit.
Task<> Starter::WaitForPersistentDataPathAsync() {
    return Engine::PollUntil([] { return is_directory(Engine::Application::Info().persistentDataFolder); },
                             PollInterval);
}

}  // namespace Vellamir::WordSearch
