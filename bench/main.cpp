/*
 * Picks the measurement that the first argument names and turns its outcome into an exit code, 2
 * standing for arguments it cannot use. Anything else goes to the benchmark library, including
 * `rest` or `save` with a wrong number of arguments, which it then reports as unrecognised.
 */
#include <algorithm>
#include <string_view>

#include <benchmark/benchmark.h>

#include "Engine/Text/Strings.h"
#include "GameRuns.h"
#include "GeneratorRun.h"

int main(int argc, char** argv) {
    using namespace Vellamir;
    // The height at which the window opens on a display of 1080 lines.
    constexpr int UsualHeight = 972;
    constexpr int UsualRepeats = 5;

    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "generator") return Bench::RunGenerator({argv + 2, argv + argc});

    // A missing or unreadable number gives `usual`; one below 1 is raised to 1.
    const auto positive = [&](int index, int usual) {
        return std::max(Engine::Strings::ParseInt(index < argc ? argv[index] : "").value_or(usual), 1);
    };
    if (command == "game") {
        Bench::MeasureGame(positive(2, UsualHeight), positive(3, UsualRepeats));
    } else if (command == "rest" && argc >= 4 && argc <= 6) {
        const std::string_view size = argv[3];
        // "540x960" gives 540 and 960. Without an "x" the height stays empty, and the size is
        // refused.
        const auto cross = size.find('x');
        const auto width = Engine::Strings::ParseInt(size.substr(0, cross));
        const auto height =
            cross == std::string_view::npos ? std::nullopt : Engine::Strings::ParseInt(size.substr(cross + 1));
        if (!width || !height || *width < 1 || *height < 1) return 2;
        const auto pause = std::chrono::milliseconds(argc == 6 ? positive(5, 1) : 0);
        return Bench::MeasureRest(argv[2], {*width, *height}, positive(4, 600), pause) ? 0 : 2;
    } else if (command == "save" && (argc == 3 || argc == 4)) {
        return Bench::WriteSave(argv[2], argc == 4 ? argv[3] : "board") ? 0 : 2;
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
}
