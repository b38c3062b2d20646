/*
 * Passes lines and keys to every registered sink, on the caller's thread and under the list's
 * lock, so a sink being destroyed on another thread waits until a call in progress is over.
 */
#include "Engine/Device/CrashReporter.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/SinkList.h"

namespace Vellamir::Engine {

using Sinks = SinkList<CrashSink>;

CrashSink::CrashSink(OnLine onLine, OnKey onKey) : onLine_(std::move(onLine)), onKey_(std::move(onKey)) {
    Sinks::Shared().Add(*this);
}

CrashSink::~CrashSink() {
    Sinks::Shared().Remove(*this);
}

void CrashReporter::Log(std::string_view line) {
    Sinks::Shared().ForEach([&](const CrashSink& sink) { sink.onLine_(line); });
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    EngineLog::Info(fmt::format("[CrashReporter] {} = {}", key, value));
    Sinks::Shared().ForEach([&](const CrashSink& sink) {
        // The key callback is optional, and calling an empty `std::function` throws.
        if (sink.onKey_) sink.onKey_(key, value);
    });
}

}  // namespace Vellamir::Engine
