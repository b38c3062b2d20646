/*
 * Wires the developer's buttons and the language picker to the game's global services. The handles
 * must be filled in before `OnStarted` runs, since it subscribes to each of them. The actions that
 * open another popup first close the one that holds this panel.
 */
#include "WordSearch/Cheat/CheatPannel.h"

#include <algorithm>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/UI/Screens/MessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/Device.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "WordSearch/Cheat/LevelCheatPopup.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::UIManager;

// Every grant carries the cheat source, which tells it apart from what a player earned.
void Grant(Consumable consumable, int amount) {
    Consumables::Add(consumable, amount, SourceType::Cheat, "Cheat");
}

}  // namespace

void CheatPannel::OnStarted() {
    resetDatasButton->Clicked.Subscribe(this, &CheatPannel::ResetDatasButton_OnClick);
    copyLevelConfigButton->Clicked.Subscribe(this, &CheatPannel::CopyLevelConfig_OnClick);
    addBonusButton->Clicked.Subscribe(this, &CheatPannel::AddBonusButton_OnClick);
    addStarsButton->Clicked.Subscribe(this, &CheatPannel::AddStarsButton_OnClick);
    adsDebugButton->Clicked.Subscribe(this, &CheatPannel::OpenAdsDebug);
    levelCheatButton->Clicked.Subscribe(this, &CheatPannel::LevelCheatButton_OnClick);
    languagedDropdown->ValueChanged.Subscribe(this, &CheatPannel::LanguageDropdown_OnValueChanged);
    SetupLanguageDropDown();
}

void CheatPannel::SetupLanguageDropDown() {
    const std::vector<std::string> languages = Localization::Languages();
    const auto current = std::ranges::find(languages, Localization::CurrentLanguage());
    // The options keep the order of `Languages`, so an index means the same language in the list
    // and in the picker.
    languagedDropdown->ClearOptions();
    languagedDropdown->AddOptions(languages);
    // Showing the present language must not count as a choice, or it would be set a second time.
    languagedDropdown->SetValueWithoutNotify(static_cast<int>(current - languages.begin()));
}

void CheatPannel::LanguageDropdown_OnValueChanged(int index) {
    Localization::SetCurrentLanguage(languagedDropdown->Options().at(index));
}

void CheatPannel::ResetDatasButton_OnClick() {
    Common::Log::Info("Deleting save data...");
    // Writing stops before the quit, so that a save on the way out cannot bring the old data back.
    Common::SaveManager::DeleteAllAndStopWriting();
    Common::Log::Info("Save data has been deleted, closing the app for a fresh restart");
    Application::Quit();
}

void CheatPannel::CopyLevelConfig_OnClick() {
    // This may take the panel down with its popup, so nothing after it uses the panel's own
    // fields.
    CloseHoldingPopup();
    const bool isInGame = static_cast<bool>(UIManager::TryGetScreen<GameScreen>());
    // Only a running game has word positions to copy. Elsewhere the clipboard keeps its content
    // and the message says why.
    if (isInGame) Service<Device>().SetClipboard(GameManager::Instance()->GetWordsPositionsAsString());

    const char* message =
        isInGame ? "Level config copied to clipboard" : "You must be in game to copy the level config";
    UIManager::AddPopup<Common::MessagePopup>().Init(message, "Ok", {}).Open();
}

void CheatPannel::UnlimitedPowerups() {
    Grant(Consumable::Hint, 999);
    Grant(Consumable::Fan, 999);
}

void CheatPannel::AddStarsButton_OnClick() {
    Grant(Consumable::Star, 5);
}

void CheatPannel::LevelCheatButton_OnClick() {
    CloseHoldingPopup();
    UIManager::AddPopup<LevelCheatPopup>().Open();
}

// Looks upwards from the panel's object, and does nothing when no popup holds it.
void CheatPannel::CloseHoldingPopup() const {
    if (const auto popup = Owner().GetInParents<Common::BasePopup>()) popup->DirectClose();
}

}  // namespace Vellamir::WordSearch
