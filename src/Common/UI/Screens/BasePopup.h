#pragma once

#include <optional>
#include <string>

#include "Common/UI/Screens/AnimatedUIElement.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

/// A popup, made by `UIManager::AddPopup` and asked to open in the same frame. It destroys its object once it has
/// closed.
class BasePopup : public AnimatedUIElement {
public:
    /// When the popup's task completes.
    enum class PopupWaitMode { WAIT_UNTIL_CLOSING = 0, WAIT_UNTIL_CLOSED = 1, WAIT_MANUAL = 2 };

    /// Opens it at the end of this frame. Every call gives the same task.
    virtual Engine::Task<> OpenAndWaitClose();
    /// Completes that task; false when it already is.
    bool TrySetWaitCompleted() { return completionSource_.TrySetResult(); }

    virtual PopupWaitMode WaitMode() const { return PopupWaitMode::WAIT_UNTIL_CLOSING; }
    const std::optional<std::string>& PopupName() const { return popupName; }

protected:
    void OnLateFrame() override;
    void OnRemoved() override;
    void OnTargetedStateUpdated() override;
    void OnCurrentStateUpdated() override;

    std::optional<std::string> popupName;

private:
    void CompleteIf(PopupWaitMode mode);
    void Dismiss();

    Engine::CompletionSource<> completionSource_{this};
    bool delayedOpen_ = false;
};

}  // namespace Vellamir::Common
