/*
 * Gathers lines and keys in memory through the sink while the program runs, and on a fatal signal
 * writes them with the call stack to the report file. The static handler reaches the object
 * through `installed`. It ends by raising the signal again, so the process still dies of it.
 */
#include "Platform/Desktop/CrashRecorder.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <string_view>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace Vellamir::Platform {
namespace {

constexpr std::array FatalSignals{SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};
constexpr std::size_t KeptLines = 64;
constexpr int KeptFrames = 64;

// A signal handler has no other way to its object.
std::atomic<const CrashRecorder*> installed;

void WriteLine(int file, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) std::ignore = write(file, text.data(), text.size());
    std::ignore = write(file, "\n", 1);
}

}  // namespace

CrashRecorder::CrashRecorder(std::filesystem::path file)
    : file_(std::move(file)),
      sink_(
          [this](std::string_view line) {
              lines_.emplace_back(line);
              if (lines_.size() > KeptLines) lines_.pop_front();
          },
          [this](std::string_view key, std::string_view value) { keys_[std::string(key)] = value; }) {
    // The first call loads the unwinder, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // Set before the handlers are, so that a signal in between finds its recorder.
    installed = this;
    struct sigaction action{};
    action.sa_handler = &OnFatalSignal;
    // The default action is back as soon as the handler is entered, so the raise at its end kills
    // the process instead of calling it again.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : FatalSignals) sigaction(signal, &action, nullptr);
}

CrashRecorder::~CrashRecorder() {
    for (const int signal : FatalSignals) std::signal(signal, SIG_DFL);
    installed = nullptr;
}

void CrashRecorder::OnFatalSignal(int signal) {
    // The exchange hands the recorder out once, so a second signal during the report does not
    // start another.
    if (const CrashRecorder* recorder = installed.exchange(nullptr)) {
        const int file = open(recorder->file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        WriteLine(file, {"SIG", sigabbrev_np(signal)});
        std::array<void*, KeptFrames> frames{};
        // Goes straight to the descriptor, as `backtrace_symbols` would allocate memory.
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), KeptFrames), file);

        // Last, since the crash may have caught another thread in the middle of changing them.
        for (const auto& [key, value] : recorder->keys_) WriteLine(file, {key, " = ", value});
        for (const std::string& line : recorder->lines_) WriteLine(file, {line});
    }
    std::raise(signal);
}

}  // namespace Vellamir::Platform
