#include "Engine/Core/EngineLog.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {
namespace {

struct SinkList {
    std::recursive_mutex mutex;
    std::vector<LogSink*> sinks;
};

SinkList& Sinks() {
    static SinkList list;
    return list;
}

}  // namespace

LogSink::LogSink(std::function<void(LogLevel, std::string_view)> write) : write_(std::move(write)) {
    const std::scoped_lock lock(Sinks().mutex);
    Sinks().sinks.push_back(this);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(Sinks().mutex);
    std::erase(Sinks().sinks, this);
}

void EngineLog::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(Sinks().mutex);
    if (Sinks().sinks.empty() && level != LogLevel::Info) fmt::print(stderr, "{}\n", text);
    for (const LogSink* sink : Sinks().sinks) sink->write_(level, text);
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
