#include "Common/Services/Log.h"

#include <filesystem>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"

namespace Vellamir::Common::Log {
namespace {

using Engine::LogLevel;

void Write(LogLevel level, std::string_view message, const std::source_location& caller) {
    const std::string file = std::filesystem::path(caller.file_name()).stem();
    Engine::EngineLog::Write(level, fmt::format("[{}] {}", file, message));
}

}  // namespace

void Info(std::string_view message, std::source_location caller) {
    Write(LogLevel::Info, message, caller);
}
void Warning(std::string_view message, std::source_location caller) {
    Write(LogLevel::Warning, message, caller);
}
void Error(std::string_view message, std::source_location caller) {
    Write(LogLevel::Error, message, caller);
}
void Exception(const std::exception& error) {
    Engine::EngineLog::Exception(error);
}
void Exception(const std::exception_ptr& error) {
    Engine::EngineLog::Exception(error);
}

}  // namespace Vellamir::Common::Log
