#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "Engine/Device/CrashReporter.h"

namespace Vellamir::Platform {

/// While it exists, a crash leaves a report in `file`: the signal, the custom keys, the last lines and the call stack.
/// The report is sent nowhere. A process has at most one.
class CrashRecorder {
public:
    explicit CrashRecorder(std::filesystem::path file);
    ~CrashRecorder();
    CrashRecorder(const CrashRecorder&) = delete;
    CrashRecorder& operator=(const CrashRecorder&) = delete;

private:
    static void OnFatalSignal(int signal);

    std::filesystem::path file_;
    std::map<std::string, std::string> keys_;
    std::deque<std::string> lines_;
    Engine::CrashSink sink_;
};

}  // namespace Vellamir::Platform
