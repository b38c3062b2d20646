/*
 * Collects log lines through a sink, lets a test take out the ones it expects, and reports what is
 * left above Info when the log is destroyed.
 */
#include "Support/TestLog.h"

#include <gtest/gtest.h>

namespace Vellamir::Testing {

using Engine::LogLevel;

// The sink is declared last, so it goes before the mutex and the lines that its callback uses.
TestLog::TestLog()
    : sink_([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(mutex_);
          lines_.push_back({level, std::string(text)});
      }) {}

TestLog::~TestLog() {
    for (const Line& line : lines_) {
        if (line.level != LogLevel::Info) ADD_FAILURE() << "Unexpected in the log: " << line.text;
    }
}

int TestLog::Take(std::string_view text) {
    int count = 0;
    for (const auto level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}) {
        // Locks on its own for each level. Holding the lock here would deadlock, as the mutex is
        // not recursive.
        count += Take(level, text);
    }
    return count;
}

int TestLog::Take(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    // An empty text matches every line of the level.
    return static_cast<int>(std::erase_if(
        lines_, [&](const Line& line) { return line.level == level && line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> TestLog::Lines() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> texts;
    for (const Line& line : lines_) texts.push_back(line.text);
    return texts;
}

}  // namespace Vellamir::Testing
