/*
 * Follows the game from launch to the game scene, or to the point where loading stops. Each test
 * prepares the save, the publisher's services or a failing load step first, because loading
 * advances as soon as the test lets time pass with a wait. The outcome is then read from the
 * active scene, the log, the save and the device. One test also runs a real HTTP server on a
 * second thread to receive the error report.
 */
#include <mutex>
#include <thread>

#include <httplib.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Saves/SaveManager.h"
#include "Engine/Core/Error.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Text/Localization.h"
#include "Support/FakePublisher.h"
#include "WordSearch/Startup/GameScenes.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using Common::SaveManager;
using Engine::LogLevel;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class StartupTest : public JourneyTest {
protected:
    static bool InGameScene() { return Engine::Scenes::ActiveIndex() == WordSearch::GameSceneIndex; }

    // Makes the localization loader throw when it is created, so this has to be called before
    // loading gets there. The message contains a space, an ampersand and an equals sign, which
    // would split or alter a form field that was not escaped.
    static void BreakALoadStep() {
        Engine::Resources::AddAssetFactory("LocalizationConfigLoader",
                                           []() -> std::shared_ptr<Engine::Asset> { throw Engine::Error("a & b=c"); });
    }
};

TEST_F(StartupTest, AFreshInstallationLoadsInThePlayersLanguageAndRecordsNoVersion) {
    SetLanguage("fr");
    WaitForScreen("LoadingScreen");
    WaitUntil(InGameScene);

    EXPECT_EQ(Engine::Localization::Translate("Publisher/PrivacyTitle"), "Confidentialité");
    EXPECT_EQ(log.Take("languageCode = fr"), 1);
    EXPECT_EQ(GameState::Level(), 1);
    EXPECT_EQ(SaveManager::GetString("Version"), "");
    EXPECT_EQ(log.Take("[Subsequent Launch]"), 0);
    EXPECT_EQ(driver.Device().targetFrameRate, driver.Device().RefreshRate());
    EXPECT_FALSE(driver.Device().screenSleepAllowed);
    EXPECT_FALSE(Engine::Input::IsMultiTouchEnabled());
}

TEST_F(StartupTest, AnOldSaveKeepsItsGoodsEvenWhenItsMigrationFails) {
    // This cannot be read as a version, so the migration fails. The old coins and fans must still
    // arrive, and the stored text stays as it was.
    SaveManager::SetString("Version", "abc");
    SaveManager::SetInt("coin", 120);
    SaveManager::SetInt("ventilo", 7);
    WaitUntil(InGameScene);

    EXPECT_EQ(log.Take("[First Launch Check]: Failed to update previous save"), 1);
    EXPECT_GE(log.Take("Fail to parse \"abc\" to version obj"), 1);
    EXPECT_EQ(SaveManager::GetString("Version"), "abc");
    EXPECT_EQ(Amount("Coin"), 120);
    EXPECT_EQ(Amount("Fan"), 7);
    EXPECT_EQ(log.Take("[Subsequent Launch]: Coins = 120"), 1);
}

// Every other journey has the opposite case: services that are ready before anything listens.
TEST_F(StartupTest, TheGameSceneWaitsForThePublishersServices) {
    // Installed before the first wait, so that loading meets services which are not ready.
    FakePublisher& publisher = FakePublisher::Install();
    Wait(10);
    EXPECT_EQ(log.Take("IsInitialised!"), 1);
    EXPECT_FALSE(InGameScene());

    publisher.ready.TrySetResult();
    // The short limit shows that the scene follows the services at once, not at some later check.
    WaitUntil(InGameScene, 0.1);
}

TEST_F(StartupTest, AFailingLoadStepPostsOneReportAndStaysOnTheLoadingScreen) {
    // The handler runs on a server thread while the test polls the list from its own, so both take
    // this lock.
    std::mutex mutex;
    std::vector<std::string> reports;
    httplib::Server backend;
    backend.Post("/debug", [&](const httplib::Request& request, httplib::Response& /*response*/) {
        const std::scoped_lock lock(mutex);
        reports.push_back(request.get_param_value("Error"));
    });
    // Closes a connection after one request, so that no idle one holds up the shutdown.
    backend.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known for the address below, and lets an
    // early connection queue until the server listens.
    const int port = backend.bind_to_any_port("127.0.0.1");
    std::jthread server([&] { backend.listen_after_bind(); });

    Common::LocalConfigManager::Instance()->ConfigData()->apiUrl = "http://127.0.0.1:" + std::to_string(port);
    BreakALoadStep();
    const auto hasReport = [&] {
        // The exchange takes real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::scoped_lock lock(mutex);
        return !reports.empty();
    };
    driver.WaitUntil(hasReport, std::chrono::minutes(5));
    // ElementsAre wants exactly one report, so a repeated one gets time to arrive.
    Wait(20);
    // The listening call returns once stopped; joining first would block for good. After the join
    // no handler is left, and the list can be read without the lock.
    backend.stop();
    server.join();

    EXPECT_THAT(reports, ElementsAre(AllOf(StartsWith("Failed to initialize tessaly: "), HasSubstr("a & b=c"))));
    EXPECT_EQ(log.Take(LogLevel::Exception, "[First Launch Check]: "), 1);
    EXPECT_EQ(GameState::Screen(), "LoadingScreen");
    EXPECT_FALSE(InGameScene());
}

TEST_F(StartupTest, WithNoBackendAFailureIsOnlyLogged) {
    BreakALoadStep();
    Wait(10);
    EXPECT_EQ(log.Take(LogLevel::Exception, "[First Launch Check]: "), 1);
    // The single error is the failed step itself: being unable to report it must not add another.
    EXPECT_EQ(driver.Errors(), 1);
    EXPECT_FALSE(InGameScene());
}

}  // namespace
}  // namespace Vellamir::Testing
