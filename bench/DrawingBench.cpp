#include <benchmark/benchmark.h>

#include "Engine/Device/Screen.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Runtime.h"
#include "Platform/Desktop/DataFolders.h"
#include "Platform/Drawing/Batcher.h"
#include "Platform/Drawing/CpuBackend.h"
#include "Platform/Drawing/InstallArtwork.h"
#include "Support/SampleBoard.h"

namespace Vellamir::Engine {
namespace {

struct BoardScene {
    BoardScene() {
        Platform::InstallArtwork(Platform::GameDataFolder());
        Testing::BuildSampleBoard();
    }

    Runtime runtime{{}, std::make_shared<VirtualClock>(std::chrono::sys_days{}), 1};
};

void CaptureBoard(benchmark::State& state) {
    const BoardScene scene;
    DrawList list;
    list.Capture();
    for ([[maybe_unused]] auto pass : state) list.Capture();
    state.counters["vertices"] = static_cast<double>(list.mesh.Vertices().size());
}
BENCHMARK(CaptureBoard)->Unit(benchmark::kMillisecond);

void HitTestBoard(benchmark::State& state) {
    const BoardScene scene;
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(HitTest(Screen::LogicalRect.Center()));
}
BENCHMARK(HitTestBoard)->Unit(benchmark::kMillisecond);

/// Without a graphics card, in a window of that height.
void DrawBoardOnProcessor(benchmark::State& state) {
    const BoardScene scene;
    Screen::SetPixelSize({state.range(0) * 9 / 16, state.range(0)});
    DrawList list;
    list.Capture();
    Platform::CpuBackend backend;
    Platform::Batcher batcher(backend);
    batcher.Draw(list);
    for ([[maybe_unused]] auto pass : state) batcher.Draw(list);
    state.counters["drawCalls"] = batcher.DrawCalls();
}
BENCHMARK(DrawBoardOnProcessor)->Arg(960)->Arg(1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vellamir::Engine
