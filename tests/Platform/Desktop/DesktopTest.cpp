#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "Engine/Core/Error.h"
#include "Platform/Desktop/CrashRecorder.h"
#include "Platform/Desktop/DesktopPublisher.h"
#include "Platform/Desktop/FolderLock.h"
#include "Platform/Desktop/LogFile.h"
#include "Platform/Desktop/SystemLanguage.h"
#include "Support/EngineTest.h"

namespace Vellamir::Platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using DesktopTest = Testing::EngineTest;

std::string Contents(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

TEST_F(DesktopTest, AFolderServesOneCopyAtATime) {
    const auto path = folder.Path() / "new" / "folder";
    {
        const FolderLock first(path);
        EXPECT_THROW(FolderLock{path}, Engine::IoError);
        EXPECT_TRUE(std::filesystem::is_empty(path));
    }
    EXPECT_NO_THROW(FolderLock{path});

    std::ofstream(folder.Path() / "file") << "in the way";
    EXPECT_THROW(FolderLock{folder.Path() / "file"}, Engine::IoError);
}

TEST_F(DesktopTest, TheLogFileStaysBoundedAcrossRunsAndKeepsTheNewestLines) {
    const auto path = folder.Path() / "log";
    for (int run = 0; run < 20; ++run) {
        const LogFile file(path, 500);
        for (int line = 0; line < 3; ++line) Engine::EngineLog::Info("run " + std::to_string(run));
    }
    EXPECT_THAT(Contents(path), HasSubstr("info: run 19\n"));
    EXPECT_LE(Contents(path).size(), 500);
    EXPECT_LE(Contents(folder.Path() / "log.1").size(), 500);
}

TEST_F(DesktopTest, ALogFileThatCannotBeWrittenIsToldOnceForEachRunOfFailures) {
    const auto path = folder.Path() / "gone" / "log";
    const LogFile file(path);
    testing::internal::CaptureStderr();
    Engine::EngineLog::Info("lost");
    Engine::EngineLog::Info("lost too");
    std::filesystem::create_directory(folder.Path() / "gone");
    // Longer than what the terminal is told, which the limit below leaves room for.
    for (int line = 0; line < 20; ++line) Engine::EngineLog::Info("written");

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{.rlim_cur = std::filesystem::file_size(path), .rlim_max = normal.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Engine::EngineLog::Info("lost again");
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    Engine::EngineLog::Info("written again");

    EXPECT_EQ(Contents(path).find("lost"), std::string::npos);
    EXPECT_THAT(Contents(path), testing::AllOf(HasSubstr("info: written\n"), HasSubstr("info: written again\n")));
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        fmt::format("warning: cannot write the log to \"{0}\"; until it can be, its warnings and errors appear here "
                    "alone\nwarning: cannot write the log to \"{0}\"; until it can be, its warnings and errors "
                    "appear here alone\n",
                    path.string()));
}

TEST_F(DesktopTest, OnlyWarningsAndErrorsReachTheTerminal) {
    const Engine::LogSink console(&PrintFaults);
    testing::internal::CaptureStderr();
    Engine::EngineLog::Info("loaded");
    Engine::EngineLog::Warning("odd");
    Engine::EngineLog::Error("broken");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: odd\nerror: broken\n");
    EXPECT_EQ(log.Take("odd") + log.Take("broken"), 2);
}

TEST_F(DesktopTest, ACrashLeavesAReportAndStillKillsTheProcess) {
    const auto path = folder.Path() / "crash.txt";
    const auto crash = [&] {
        const CrashRecorder recorder(path);
        Engine::CrashReporter::SetCustomKey("languageCode", "fr");
        Engine::CrashReporter::Log("last words");
        std::abort();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(Contents(path), AllOf(HasSubstr("SIGABRT"), HasSubstr("languageCode = fr"), HasSubstr("last words")));
}

TEST_F(DesktopTest, PicksTheFirstOfTheUsersLanguagesThatIsOffered) {
    const std::vector<std::array<const char*, 4>> cases{{"", "", "pt_BR.UTF-8", "pt"},
                                                        {"", "es_MX", "fr_FR", "es"},
                                                        {"de:fr_CA", "", "es_ES", "fr"},
                                                        {"", "de_DE", "fr_FR", "en"},
                                                        {"", "", "fry_NL", "en"}};
    unsetenv("LC_MESSAGES");
    for (const auto& [list, all, lang, expected] : cases) {
        setenv("LANGUAGE", list, 1);
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(SystemLanguage({"en", "fr", "es", "pt"}), expected) << list << ' ' << all << ' ' << lang;
    }
}

TEST_F(DesktopTest, EveryRewardedAdvertCallsBackOnceAndOneBreakPaysOnce) {
    std::optional<Engine::CompletionSource<bool>> shown;
    DesktopPublisher publisher({.advertBreak = [&] { return shown.emplace().GetTask(); }});
    std::vector<bool> answers;
    const auto ask = [&] { publisher.ShowRewardedAd([&](bool watched) { answers.push_back(watched); }, true); };

    ask();
    ask();
    Step(2);
    EXPECT_THAT(answers, ElementsAre(false));
    shown->TrySetResult(true);
    Step(2);
    EXPECT_THAT(answers, ElementsAre(false, true));

    ask();
    shown->TrySetError(std::make_exception_ptr(Engine::Error("no view")));
    Step(2);
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_EQ(log.Take("no view"), 1);
}

}  // namespace
}  // namespace Vellamir::Platform
