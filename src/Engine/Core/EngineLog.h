#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Vellamir::Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The process's log, and the only part of the engine that any thread may call.
namespace EngineLog {

void Write(LogLevel level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

}  // namespace EngineLog

/// Receives every line for as long as it exists, under the log's lock. With no sink, faults go to stderr.
class LogSink {
public:
    explicit LogSink(std::function<void(LogLevel, std::string_view)> write);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    friend void EngineLog::Write(LogLevel level, std::string_view text);

    std::function<void(LogLevel, std::string_view)> write_;
};

/// Runs a callback on behalf of the loop: an error that leaves it is logged, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        EngineLog::Exception(std::current_exception());
    }
}

}  // namespace Vellamir::Engine
