/*
 * The launch options start from the system language, pass through the command-line flags, and are
 * read by the play callback, which holds them by reference.
 */
#include <CLI/CLI.hpp>

#include "App/CommandLine.h"
#include "App/Play.h"
#include "Platform/Desktop/SystemLanguage.h"

int main(int argc, char** argv) {
    using namespace Vellamir;

    App::LaunchOptions options{.language = Platform::SystemLanguage(App::LanguageCodes())};
    CLI::App flags("A word-search game: drag across the letters to find every word.", "tessaly");
    App::AddLaunchFlags(flags, options, "$XDG_DATA_HOME/tessaly", "the system's, else English");
    return App::RunProgram(flags, argc, argv, [&] { App::Play(options); });
}
