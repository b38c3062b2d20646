#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/EngineLog.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Runtime.h"
#include "Support/TempFolder.h"

namespace Vellamir::Fuzzing {

/// The input of one run, as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the process with the reason, so that the fuzzer keeps the input that led here.
[[noreturn]] void Broken(std::string_view contract);

/// Counts the errors and exceptions that were logged, and keeps the log off the terminal: most inputs are broken on
/// purpose, and the loaders say so.
class QuietLog {
public:
    QuietLog();

    int Faults() const { return faults_; }
    /// The last fault, to say why a contract broke.
    const std::string& LastFault() const { return lastFault_; }

private:
    int faults_ = 0;
    std::string lastFault_;
    Engine::LogSink sink_;
};

/// Writes as the real disk does, but never waits for it.
class UnsyncedDisk final : public Engine::FileSystem {
public:
    void Sync(const Path&) override {}
};

/// An engine on a virtual clock, over the built data folder or a copy of it, with a fresh persistent-data folder. Its
/// log stays off the terminal.
class FuzzEngine {
public:
    static constexpr Engine::Seconds FrameTime{1.0 / 60};

    FuzzEngine();

    /// A data folder of links to the built one, in which `WriteDataFile` may replace files. Takes effect at the next
    /// `Restart`.
    void UseOwnDataFolder();
    void WriteDataFile(const std::string& name, std::string_view bytes);

    /// Quits the run, if there is one, and starts a new one with an empty persistent-data folder, on a disk that does
    /// not sync: that changes nothing a run can see, and takes most of the time.
    void Restart();
    void Step(int frames = 1);
    /// Steps until `done` holds; false if it does not within `seconds` of virtual time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);

    const std::filesystem::path& SaveFolder() const { return saves_.Path(); }

private:
    QuietLog log_;
    Testing::TempFolder saves_;
    std::optional<Testing::TempFolder> data_;
    Engine::ApplicationInfo info_;
    std::shared_ptr<Engine::VirtualClock> clock_;
    std::optional<Engine::Runtime> runtime_;
};

}  // namespace Vellamir::Fuzzing
