#include <string_view>

#include <benchmark/benchmark.h>

#include "GeneratorRun.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "generator") {
        return Vellamir::Bench::RunGenerator({argv + 2, argv + argc});
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
