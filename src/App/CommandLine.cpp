/*
 * Holds the flags and the error handling for programs built on CLI11. `AddLaunchFlags` binds flags
 * to a `LaunchOptions`, and `RunProgram` parses them, runs the program and maps the outcome to an
 * exit code.
 */
#include "App/CommandLine.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace Vellamir::App {

std::vector<std::string> LanguageCodes() {
    return {"en", "fr", "es", "pt"};
}

// `flags` keeps references to `options`, which must therefore live until parsing is over.
void AddLaunchFlags(CLI::App& flags, LaunchOptions& options, const std::string& defaultFolder,
                    const std::string& defaultLanguage) {
    flags.set_version_flag("--version", flags.get_name() + ' ' + Version());
    flags
        .add_option_function<std::string>(
            "--data-dir",
            [&options](const std::string& folder) {
                if (folder.empty()) throw CLI::ValidationError("--data-dir", "the folder's name is empty");
                options.persistentDataFolder = folder;
            },
            "Folder of the saves, the log and the window's place, created if missing (default: " + defaultFolder + ")")
        ->type_name("DIR");
    flags.add_option("--language", options.language, "Language of the game (default: " + defaultLanguage + ")")
        ->check(CLI::IsMember(LanguageCodes()))
        ->option_text("en|fr|es|pt");
}

// The handlers go from narrow to wide, as `Success` is itself a `ParseError`: help and version
// exit normally, wrong flags give 2, and failures while running give 1.
int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<void()>& run) {
    try {
        flags.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return flags.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << flags.get_name() << ": " << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << flags.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace Vellamir::App
