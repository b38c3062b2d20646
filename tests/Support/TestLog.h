#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EngineLog.h"

namespace Vellamir::Testing {

/// Records the log, and fails the test for every warning, error or exception that was not taken from it.
class TestLog {
public:
    TestLog();
    ~TestLog();

    /// Removes the lines that contain `text`, of any level, and counts them: `EXPECT_EQ(log.Take("twice"), 1)`.
    int Take(std::string_view text);
    int Take(Engine::LogLevel level, std::string_view text);
    /// Every line so far, oldest first.
    std::vector<std::string> Lines() const;

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Engine::LogSink sink_;
};

}  // namespace Vellamir::Testing
