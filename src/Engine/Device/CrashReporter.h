#pragma once

#include <functional>
#include <string_view>

namespace Vellamir::Engine {

/// What a crash report tells beside the crash itself. Like the log it belongs to the process, and any thread may call
/// it. It passes on whatever it is given: a run in batch mode is kept out by its callers.
namespace CrashReporter {

/// Adds a line to the trail that leads up to a crash.
void Log(std::string_view line);
/// Sets a fact about this run. It is also written to the engine log.
void SetCustomKey(std::string_view key, std::string_view value);

}  // namespace CrashReporter

/// Receives the crash reporter's lines and keys for as long as it exists, one call at a time.
class CrashSink {
public:
    using OnLine = std::function<void(std::string_view line)>;
    using OnKey = std::function<void(std::string_view key, std::string_view value)>;

    explicit CrashSink(OnLine onLine, OnKey onKey = {});
    ~CrashSink();
    CrashSink(const CrashSink&) = delete;
    CrashSink& operator=(const CrashSink&) = delete;

private:
    friend void CrashReporter::Log(std::string_view line);
    friend void CrashReporter::SetCustomKey(std::string_view key, std::string_view value);

    OnLine onLine_;
    OnKey onKey_;
};

}  // namespace Vellamir::Engine
