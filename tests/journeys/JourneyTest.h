#pragma once

#include <string>

#include <gmock/gmock.h>

#include "Driver/Journey.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {
class LocalConfigData;
}

namespace Vellamir::Testing {

/// A `Journey` as a test, with the steps that many of them take.
class JourneyTest : public testing::Test, public Journey {
protected:
    /// The running game's keys. Change them inside `Configure` for the change to outlast a restart.
    static Common::LocalConfigData& Config();
    /// For `Configure`: the gift's popup would cover the menu every morning.
    static void SwitchOffDailyGift();

    /// A player without a star would be told about them on every board that has some.
    void StartWithAStar(int level, Caller caller = Caller::current());
    /// From the menu, by the name of its card: "DailyChallenge", "Themes" or "Genius".
    void OpenMode(const std::string& mode, Caller caller = Caller::current());
    /// Taps the screen's "Play", and waits for the board.
    void OpenBoard(Caller caller = Caller::current());
    /// The first that is left.
    void FindAWord(Caller caller = Caller::current());
    /// Leaves the board through the pause popup.
    void GoHome(Caller caller = Caller::current());

    template <class T>
    void Finish(const Engine::Task<T>& task, Caller caller = Caller::current()) {
        WaitUntil([&] { return task.IsCompleted(); }, Patience, caller);
    }

    static bool InGameScene();
    /// Whether a first-time pointer is up.
    static bool IsPointing();
};

}  // namespace Vellamir::Testing
