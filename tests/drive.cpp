/*
 * Runs the game as a command-line program that takes its commands from standard input and answers
 * on standard output. The flags fill one options object, which is then copied into the run. The
 * run settles its data folder first, because the lock, the log file and the driver all depend on
 * it.
 */
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "App/CommandLine.h"
#include "Driver/Commands.h"
#include "Driver/Driver.h"
#include "Engine/Time/DateTime.h"
#include "Platform/Desktop/FolderLock.h"
#include "Platform/Desktop/LogFile.h"
#include "Support/TempFolder.h"

namespace Vellamir::Driving {
namespace {

constexpr int LargestSide = 8192;

void AddFlags(CLI::App& flags, DriverOptions& options) {
    App::AddLaunchFlags(flags, options.launch, "a temporary one", "en");
    flags.add_option("--seed", options.seed, "Seed of all randomness (default: 1)")->type_name("N");
    flags
        .add_option_function<std::string>(
            "--now",
            [&options](const std::string& text) {
                // Throwing the parser's own error type makes a bad time a usage error, like any
                // other bad flag.
                const auto now = Engine::DateTime::TryParse(text);
                if (!now) throw CLI::ValidationError("--now", text + " is no date and time");
                options.now = now->ToUtcTime();
            },
            "Local date and time at the start (default: 2024-03-05T08:00:00Z)")
        ->type_name("TIME");
    flags
        .add_option_function<std::pair<int, int>>(
            "--size", [&options](const std::pair<int, int>& size) { options.windowSize = {size.first, size.second}; },
            "Size of the window, and so of screenshots (default: 1080x1920)")
        ->delimiter('x')
        ->check(CLI::Range(1, LargestSide))
        ->option_text("WxH");
    flags.footer(CommandHelp);
}

void Drive(DriverOptions options) {
    App::Game::CheckInstallation();
    std::optional<Testing::TempFolder> scratch;
    std::filesystem::path& folder = options.launch.persistentDataFolder;
    // `folder` refers into `options`, so the driver below also gets the temporary path. `scratch`
    // is declared before the lock, the log and the driver so that it outlives them.
    if (folder.empty()) folder = scratch.emplace().Path();

    const Platform::FolderLock lock(folder);
    const Platform::LogFile log(folder / "tessaly.log");
    const Engine::LogSink console(&Platform::PrintFaults);
    Driver driver(options);
    Serve(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace Vellamir::Driving

int main(int argc, char** argv) {
    using namespace Vellamir;

    Driving::DriverOptions options;
    CLI::App flags("Plays Tessaly without a display, on a virtual clock.", "tessaly-drive");
    Driving::AddFlags(flags, options);
    // Captured by reference, since the flags are parsed only after this lambda is made; a copy
    // would hold the defaults.
    return App::RunProgram(flags, argc, argv, [&] { Driving::Drive(options); });
}
