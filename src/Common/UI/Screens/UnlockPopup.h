#pragma once

#include <string>

#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::Common {

/// Announces something new. It is remembered as shown, under its template's name, as soon as it opens.
class UnlockPopup : public BasePopup {
public:
    enum class Mode { OnlyViewButton = 0, OnlyCloseButton = 1, ViewAndCloseButtons = 2 };
    enum class Result { View = 0, Close = 1 };

    /// May be absent.
    Engine::Handle<Engine::Button> viewButton;
    Engine::Handle<Engine::Button> closeButton;

    static bool HasBeenDisplayed(const std::string& id);
    static void SetHasBeenDisplayed(const std::string& id, bool value);
    static void ClearHasBeenDisplayed(const std::string& id) { SetHasBeenDisplayed(id, false); }

    virtual Engine::Task<Result> OpenAndWaitClose(Mode mode);
    /// Throws: a mode is needed.
    Engine::Task<> OpenAndWaitClose() override;

    virtual std::string HasBeenDisplaySaveKey() const;

protected:
    void OnStarted() override;

private:
    std::string TemplateName() const;
    Mode SupportedMode(Mode mode) const;
    void SetResult(Result result);

    Engine::CompletionSource<Result> taskCompletionSource_{this};
};

}  // namespace Vellamir::Common
