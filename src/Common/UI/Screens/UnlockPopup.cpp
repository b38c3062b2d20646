#include "Common/UI/Screens/UnlockPopup.h"

#include <array>

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

std::string NameOf(UnlockPopup::Mode mode) {
    constexpr std::array Names{"OnlyViewButton", "OnlyCloseButton", "ViewAndCloseButtons"};
    return Names.at(static_cast<std::size_t>(mode));
}

}  // namespace

bool UnlockPopup::HasBeenDisplayed(const std::string& id) {
    return SaveManager::GetBool(id, false);
}

void UnlockPopup::SetHasBeenDisplayed(const std::string& id, bool value) {
    SaveManager::SetBool(id, value);
}

Task<UnlockPopup::Result> UnlockPopup::OpenAndWaitClose(Mode mode) {
    mode = SupportedMode(mode);
    popupName = NameOf(mode) + TemplateName();
    if (mode == Mode::OnlyCloseButton && viewButton) viewButton->Owner().SetActive(false);
    if (mode == Mode::OnlyViewButton) closeButton->Owner().SetActive(false);

    Open();
    SetHasBeenDisplayed(HasBeenDisplaySaveKey(), true);
    return taskCompletionSource_.GetTask();
}

Task<> UnlockPopup::OpenAndWaitClose() {
    throw NotImplementedError("Action: use OpenAndWaitClose(Mode)");
}

std::string UnlockPopup::HasBeenDisplaySaveKey() const {
    return TemplateName();
}

void UnlockPopup::OnStarted() {
    if (viewButton) viewButton->Clicked.Subscribe(this, [this] { SetResult(Result::View); });
    closeButton->Clicked.Subscribe(this, [this] { SetResult(Result::Close); });
}

std::string UnlockPopup::TemplateName() const {
    constexpr std::string_view Suffix = "(Clone)";
    std::string name = Owner().Name();
    for (auto at = name.find(Suffix); at != std::string::npos; at = name.find(Suffix)) name.erase(at, Suffix.size());
    name.erase(name.find_last_not_of(' ') + 1);
    return name.erase(0, name.find_first_not_of(' '));
}

UnlockPopup::Mode UnlockPopup::SupportedMode(Mode mode) const {
    if (viewButton || mode == Mode::OnlyCloseButton) return mode;
    const std::string message = fmt::format(
        "Mode \"{}\" was requested but the viewButton has not been assigned on the object template {}. Falling back to "
        "{} option. Action: Add button and serialize it",
        NameOf(mode), TemplateName(), NameOf(Mode::OnlyCloseButton));
    if (mode == Mode::OnlyViewButton) {
        Log::Exception(Error(message));
    } else {
        Log::Warning(message);
    }
    return Mode::OnlyCloseButton;
}

void UnlockPopup::SetResult(Result result) {
    if (viewButton) viewButton->Clicked.Unsubscribe(this);
    closeButton->Clicked.Unsubscribe(this);
    taskCompletionSource_.TrySetResult(result);
    Close();
}

}  // namespace Vellamir::Common
