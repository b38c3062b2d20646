/*
 * Runs the engine for the fuzz targets on a virtual clock and folders of its own. One object
 * serves many inputs: a restart replaces the runtime and empties the saves, while the clock and
 * the data folder carry over. Time moves only through stepping, so waits are counted in virtual
 * seconds.
 */
#include "fuzz/FuzzEngine.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Core/PerRun.h"
#include "Engine/Device/FileSystem.h"
#include "Platform/Desktop/DataFolders.h"
#include "Platform/Drawing/InstallArtwork.h"

namespace Vellamir::Fuzzing {

using namespace std::chrono;

void Broken(std::string_view contract) {
    // The length is passed along because a string view need not end in a null byte.
    std::fprintf(stderr, "Broken contract: %.*s\n", static_cast<int>(contract.size()), contract.data());
    std::abort();
}

// The sink holds `this`, so the object must stay where it was made.
QuietLog::QuietLog()
    : sink_([this](Engine::LogLevel level, std::string_view text) {
          if (level < Engine::LogLevel::Error) return;
          ++faults_;
          lastFault_ = text;
      }) {}

FuzzEngine::FuzzEngine()
    : info_{.productName = "Tessaly",
            .version = "fuzz",
            .dataFolder = Platform::GameDataFolder(),
            .persistentDataFolder = saves_.Path(),
            .isBatchMode = true},
      clock_(std::make_shared<Engine::VirtualClock>(sys_days(2024y / March / 5) + 8h)) {
    // Local time must not depend on the machine.
    setenv("TZ", "UTC", 1);
    // Makes the C library read the zone again, before the first run starts.
    tzset();
    Restart();
}

void FuzzEngine::UseOwnDataFolder() {
    data_.emplace();
    // Only top-level entries are linked; a subfolder becomes a single link.
    for (const auto& entry : std::filesystem::directory_iterator(Platform::GameDataFolder())) {
        std::filesystem::create_symlink(entry.path(), data_->Path() / entry.path().filename());
    }
    info_.dataFolder = data_->Path();
}

void FuzzEngine::WriteDataFile(const std::string& name, std::string_view bytes) {
    const std::filesystem::path file = info_.dataFolder / name;
    // A link would write through to the built folder.
    std::filesystem::remove(file);
    Engine::FileSystem().Write(file, bytes);
}

void FuzzEngine::Restart() {
    // Quitting may still write saves, so the folder is emptied only after the old runtime is gone.
    if (runtime_) runtime_->NotifyQuit();
    runtime_.reset();
    for (const auto& entry : std::filesystem::directory_iterator(saves_.Path())) std::filesystem::remove_all(entry);
    runtime_.emplace(info_, clock_, 1);
    Engine::Provide<Engine::FileSystem>(std::make_shared<UnsyncedDisk>());
    Platform::InstallArtwork(info_.dataFolder);
}

void FuzzEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock_->Advance(FrameTime);
        runtime_->Step();
    }
}

bool FuzzEngine::RunUntil(const std::function<bool()>& done, double seconds) {
    const Engine::Seconds deadline = clock_->Elapsed() + Engine::Seconds(seconds);
    while (!done() && clock_->Elapsed() < deadline) Step();
    // Asked once more, so that a condition met by the last frame before the deadline still counts.
    return done();
}

}  // namespace Vellamir::Fuzzing
