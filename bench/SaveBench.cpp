#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Runtime.h"

namespace Vellamir {
namespace {

using Common::SaveManager;

/// The real disk, which can skip its syncs, and counts how long they take.
class TimedDisk final : public Engine::FileSystem {
public:
    explicit TimedDisk(bool sync) : sync_(sync) {}

    void Sync(const Path& fileOrFolder) override {
        if (!sync_) return;
        const auto start = std::chrono::steady_clock::now();
        FileSystem::Sync(fileOrFolder);
        syncing += std::chrono::steady_clock::now() - start;
    }

    std::chrono::duration<double, std::milli> syncing{};

private:
    bool sync_;
};

/// 500 entries, a quarter of each kind; the texts are small objects, as the game's are.
void FillStore() {
    for (int index = 0; index < 125; ++index) {
        const std::string key = fmt::format("themeProgress{}", index);
        SaveManager::SetInt(key, index * 37);
        SaveManager::SetFloat(key, static_cast<float>(index) / 7);
        SaveManager::SetBool(key, index % 2 == 0);
        SaveManager::SetString(key, fmt::format(R"({{"id":"{0}","stars":{0},"since":"2024-03-05T08:00:00Z"}})", index));
    }
}

/// One whole save: listing the rotation, hashing, writing and renaming. "beyond_sync" is the wall time of a save less
/// the time spent in its syncs.
void Save500Entries(benchmark::State& state, bool sync) {
    std::string folder = std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return state.SkipWithError("Cannot make a temporary folder");
    const Engine::Runtime runtime({.persistentDataFolder = folder}, std::make_shared<Engine::SystemClock>(), 1);
    const auto disk = std::make_shared<TimedDisk>(sync);
    Engine::Provide<Engine::FileSystem>(disk);
    FillStore();

    int round = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        SaveManager::SetInt("themeProgress0", ++round);
        SaveManager::Save();
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    state.counters["beyond_sync_ms"] =
        benchmark::Counter((wall - disk->syncing).count(), benchmark::Counter::kAvgIterations);
    if (SaveManager::IsDirty()) state.SkipWithError("The disk refused the save");
    SaveManager::DeleteSaveFolder();
}

BENCHMARK_CAPTURE(Save500Entries, WithoutSync, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Save500Entries, WithSync, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Vellamir
