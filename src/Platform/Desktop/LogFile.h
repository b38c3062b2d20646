#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "Engine/Core/EngineLog.h"

namespace Vellamir::Platform {

/// Appends the log to a file for as long as it exists. A full file becomes "<name>.1", in place of the one before.
/// While the file cannot be written, each line tries again, and stderr is told once.
class LogFile {
public:
    static constexpr std::size_t DefaultMaxBytes = 1 << 20;

    explicit LogFile(std::filesystem::path path, std::size_t maxBytes = DefaultMaxBytes);

private:
    void Write(Engine::LogLevel level, std::string_view text);
    void Rotate();

    std::filesystem::path path_;
    std::size_t maxBytes_;
    std::size_t size_;
    std::ofstream file_;
    bool failing_ = false;
    Engine::LogSink sink_;
};

/// For a `LogSink`: prints warnings and errors on stderr.
void PrintFaults(Engine::LogLevel level, std::string_view text);

}  // namespace Vellamir::Platform
