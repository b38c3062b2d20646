/*
 * Fills in the version as the popup starts and puts a placeholder in the user id at each opening.
 * Each hook runs the base popup's own step first.
 */
#include "WordSearch/SettingsPopup/SettingsPopup.h"

#include "Common/Saves/SaveManager.h"
#include "Engine/Device/Application.h"
#include "Engine/Graphics/Label.h"

namespace Vellamir::WordSearch {

void SettingsPopup::OnStarted() {
    PopUp::OnStarted();
    buildVersion->SetText(Engine::Application::Info().version);
}

void SettingsPopup::OnOpening() {
    PopUp::OnOpening();
    userIDText->SetText("...");
}

void SettingsPopup::OnClosing() {
    PopUp::OnClosing();
    Common::SaveManager::Save();
}

}  // namespace Vellamir::WordSearch
