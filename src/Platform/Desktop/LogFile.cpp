/*
 * Writes the log to a file of limited size. The sink passes each line to `Write`, which keeps the
 * file's length in `size_`, calls `Rotate` before a line would exceed the limit, and opens the
 * file again after a failure. `PrintFaults` shares nothing with it but the level names.
 */
#include "Platform/Desktop/LogFile.h"

#include <chrono>
#include <iostream>
#include <system_error>
#include <utility>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Vellamir::Platform {
namespace {

using Engine::LogLevel;

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return {};
}

// A file that is missing or cannot be measured counts as empty.
std::size_t SizeOf(const std::filesystem::path& path) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    return missing ? 0 : size;
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, std::size_t maxBytes)
    : path_(std::move(path)),
      maxBytes_(maxBytes),
      size_(SizeOf(path_)),
      file_(path_, std::ios::app),
      sink_([this](LogLevel level, std::string_view text) { Write(level, text); }) {}

void LogFile::Write(LogLevel level, std::string_view text) {
    // Workers log too, and the engine's clock is the main thread's.
    const auto now = fmt::localtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
    // Half the limit leaves room for the time and level, so one huge text does not overfill a new
    // file: with the default 1048576 bytes, 524288 of it are kept.
    const std::string line = fmt::format("{:%F %T} {}: {}\n", now, NameOf(level), text.substr(0, maxBytes_ / 2));
    if (size_ + line.size() > maxBytes_) Rotate();
    if (!file_.is_open()) file_.open(path_, std::ios::app);
    // Flushed at once, so that the line outlives a crash and the check below covers this very
    // write.
    file_ << line << std::flush;
    if (file_) {
        size_ += line.size();
        failing_ = false;
        return;
    }
    // Tried again at the next line, but told once for each run of failures.
    file_.close();
    file_.clear();
    if (!std::exchange(failing_, true)) {
        std::cerr << "warning: cannot write the log to \"" << path_.string()
                  << "\"; until it can be, its warnings and errors appear here alone\n";
    }
}

void LogFile::Rotate() {
    file_.close();
    std::error_code ignored;
    std::filesystem::rename(path_, path_.string() + ".1", ignored);
    // Truncates in case the rename failed: the old lines are then lost, but the file does start at
    // zero, as `size_` says.
    file_.open(path_, std::ios::trunc);
    size_ = 0;
}

void PrintFaults(LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) std::cerr << NameOf(level) << ": " << text << '\n';
}

}  // namespace Vellamir::Platform
