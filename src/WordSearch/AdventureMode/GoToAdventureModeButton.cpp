/*
 * Shows the player's level on a button and starts that level on a click. The text is set at the
 * start and again whenever the language changes, as it is built from a translated format.
 */
#include "WordSearch/AdventureMode/GoToAdventureModeButton.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void GoToAdventureModeButton::OnStarted() {
    Get<Button>()->Clicked.Subscribe(this, &GoToAdventureModeButton::StartLevel);
    Localization::LanguageChanged().Subscribe(this, &GoToAdventureModeButton::ShowLevel);
    ShowLevel();
}

void GoToAdventureModeButton::ShowLevel() {
    levelText->SetText(Format(Localization::Translate("LevelFormat"), UserDatas::Level()));
}

void GoToAdventureModeButton::StartLevel() {
    // Disabled first, so that a second click cannot start the level twice.
    Get<Button>()->SetInteractable(false);
    GameManager::Instance()->StartCurrentLevel();
}

}  // namespace Vellamir::WordSearch
