#pragma once

#include <optional>
#include <string>

#include "Common/UI/Screens/AnimatedUIElement.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

/// A full screen, swapped in by `UIManager::SetScreen`. It destroys its object once it has closed.
class BaseScreen : public AnimatedUIElement {
public:
    /// When the task of `Close` completes.
    enum class WaitMode { WAIT_UNTIL_CLOSING = 0, WAIT_UNTIL_CLOSED = 1 };

    WaitMode waitMode = WaitMode::WAIT_UNTIL_CLOSING;

    /// Every call gives the same task.
    Engine::Task<> Close();

    /// Awaited before the screen opens. An override loads its content and calls this.
    virtual Engine::Task<> InitializeAsync();
    virtual std::optional<std::string> GetCustomScreenName() const { return std::nullopt; }

protected:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnRemoved() override;
    void OnTargetedStateUpdated() override;
    void OnCurrentStateUpdated() override;

private:
    void Dismiss();

    Engine::CompletionSource<> completionSource_{this};
    bool isInitialized_ = false;
    /// Drops the report of the graph's entry state, which is no closing.
    bool ignoreClosedStateChange_ = true;
};

}  // namespace Vellamir::Common
