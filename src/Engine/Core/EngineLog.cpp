/*
 * Passes each line to the registered sinks, which join the shared list when constructed and leave
 * it when destroyed. The other functions all go through `Write`, errors being turned into text by
 * `Describe` first.
 */
#include "Engine/Core/EngineLog.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/SinkList.h"

namespace Vellamir::Engine {

using Sinks = SinkList<LogSink>;

LogSink::LogSink(std::function<void(LogLevel, std::string_view)> write) : write_(std::move(write)) {
    // Comes after `write_` is set, since another thread may log as soon as the sink is listed.
    Sinks::Shared().Add(*this);
}

LogSink::~LogSink() {
    Sinks::Shared().Remove(*this);
}

void EngineLog::Write(LogLevel level, std::string_view text) {
    const bool heard = Sinks::Shared().ForEach([&](const LogSink& sink) { sink.write_(level, text); });
    // An `Info` line that no sink hears is dropped.
    if (!heard && level != LogLevel::Info) fmt::print(stderr, "{}\n", text);
}

void EngineLog::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void EngineLog::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void EngineLog::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void EngineLog::Exception(const std::exception& error) {
    Write(LogLevel::Exception, Describe(error));
}
void EngineLog::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, Describe(error));
}

}  // namespace Vellamir::Engine
