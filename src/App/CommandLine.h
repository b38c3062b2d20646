#pragma once

#include <functional>
#include <string>
#include <vector>

#include "App/Game.h"

namespace CLI {
class App;
}

namespace Vellamir::App {

/// The codes that `--language` takes, English first.
std::vector<std::string> LanguageCodes();

/// Adds `--version`, `--data-dir` and `--language`. The two texts tell the help what holds without the flag.
void AddLaunchFlags(CLI::App& flags, LaunchOptions& options, const std::string& defaultFolder,
                    const std::string& defaultLanguage);

/// Parses the command line and calls `run`, and gives the exit status. A bad flag (2), or an error that leaves `run`
/// (1), is one line on stderr.
int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<void()>& run);

}  // namespace Vellamir::App
