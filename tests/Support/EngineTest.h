#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "Engine/Runtime.h"
#include "Engine/Tasks/Task.h"
#include "Support/TempFolder.h"
#include "Support/TestLog.h"

namespace Vellamir::Testing {

/// A running engine with an empty scene, a virtual clock at 2024-03-05 08:00 UTC and a fresh persistent-data folder.
class EngineTest : public testing::Test {
protected:
    static constexpr Engine::Seconds FrameTime{1.0 / 60};

    EngineTest();

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until `done` holds; false if it does not within `seconds` of virtual time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30);

    /// Steps until the task completes and gives its result; throws its error.
    template <class T>
    T Await(const Engine::Task<T>& task, double seconds = 30) {
        RunUntil([&] { return task.IsCompleted(); }, seconds);
        return task.Result();
    }

    /// Quits and starts a new run with `info`, on the same clock. Services and resources must be added again.
    void Restart();

    TestLog log;
    TempFolder folder;
    /// Its data folder is the built one.
    Engine::ApplicationInfo info;
    std::shared_ptr<Engine::VirtualClock> clock;
    std::optional<Engine::Runtime> runtime;
};

}  // namespace Vellamir::Testing
