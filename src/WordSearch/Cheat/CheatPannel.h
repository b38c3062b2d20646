#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Button;
class Dropdown;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The developer's buttons and language picker, inside a popup.
class CheatPannel final : public Engine::Component {
public:
    Engine::Handle<Engine::Button> resetDatasButton;
    Engine::Handle<Engine::Button> copyLevelConfigButton;
    Engine::Handle<Engine::Button> addBonusButton;
    Engine::Handle<Engine::Button> addStarsButton;
    Engine::Handle<Engine::Button> adsDebugButton;
    Engine::Handle<Engine::Button> levelCheatButton;
    Engine::Handle<Engine::Dropdown> languagedDropdown;

    void SetupLanguageDropDown();

private:
    void OnStarted() override;

    void LanguageDropdown_OnValueChanged(int index);
    void ResetDatasButton_OnClick();
    void CopyLevelConfig_OnClick();
    void AddBonusButton_OnClick() { UnlimitedPowerups(); }
    void AddStarsButton_OnClick();
    /// The publisher's services have no debug page on the desktop.
    void OpenAdsDebug() {}
    void LevelCheatButton_OnClick();

    static void UnlimitedPowerups();
    void CloseHoldingPopup() const;
};

struct CheatPannelParts {
    CheatPannel& panel;
    Engine::Label& userId;
};

/// For the card of a popup. It shows only in the cheat mode.
CheatPannelParts AddCheatPannel(Engine::SceneObject& card);

}  // namespace Vellamir::WordSearch
