#include "Engine/Device/CrashReporter.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"

namespace Vellamir::Engine {
namespace {

struct SinkList {
    std::mutex mutex;
    std::vector<CrashSink*> sinks;
};

SinkList& Sinks() {
    static SinkList list;
    return list;
}

}  // namespace

CrashSink::CrashSink(OnLine onLine, OnKey onKey) : onLine_(std::move(onLine)), onKey_(std::move(onKey)) {
    const std::scoped_lock lock(Sinks().mutex);
    Sinks().sinks.push_back(this);
}

CrashSink::~CrashSink() {
    const std::scoped_lock lock(Sinks().mutex);
    std::erase(Sinks().sinks, this);
}

void CrashReporter::Log(std::string_view line) {
    const std::scoped_lock lock(Sinks().mutex);
    for (const CrashSink* sink : Sinks().sinks) sink->onLine_(line);
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    EngineLog::Info(fmt::format("[CrashReporter] {} = {}", key, value));
    const std::scoped_lock lock(Sinks().mutex);
    for (const CrashSink* sink : Sinks().sinks) {
        if (sink->onKey_) sink->onKey_(key, value);
    }
}

}  // namespace Vellamir::Engine
