#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Audio/AudioPlayback.h"
#include "Platform/Desktop/DataFolders.h"

namespace Vellamir::Engine {
namespace {

/// One second of output with that many voices: its time in seconds is the share of a core that mixing takes.
void MixOneSecond(benchmark::State& state) {
    const Samples music = Samples::Map(Platform::GameDataFolder() / "sounds/MainMusic.wav");
    AudioPlayback playback;
    for (int voice = 0; voice < state.range(0); ++voice) playback.Start(music, {.loop = true});
    std::vector<float> stereo(2 * Voice::OutputRate);
    for ([[maybe_unused]] auto pass : state) {
        playback.Render(stereo);
        benchmark::DoNotOptimize(stereo.data());
    }
}
BENCHMARK(MixOneSecond)->Arg(0)->Arg(1)->Arg(AudioPlayback::AudibleVoices)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vellamir::Engine
