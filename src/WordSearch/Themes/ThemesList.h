#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/UI/Kit/Box.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "WordSearch/Themes/IThemeProvider.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::WordSearch {

class ThemeButton;

/// Whether a theme is open, and what to offer the player who taps it while it is not.
struct ThemeUnlock {
    bool unlocked = true;
    std::string howToUnlock;
    /// Both empty when there is nothing to offer.
    std::string unlockLabel;
    std::function<void()> unlockAction;
};

/// The scrolling tiles of the themes and genius screens. It sells locked themes and starts the boards of open ones.
class ThemesList final : public Engine::Component {
public:
    Engine::Template themeButtonTemplate;
    Engine::Handle<Engine::SceneObject> themeButtonsContainer;

    void Init(Engine::Handle<IThemeProvider> provider) { provider_ = std::move(provider); }
    /// Rebuilds the tiles, and drops the start of a board that is still being generated.
    void UpdateView();
    /// Hides the tiles.
    void Disable() { themeButtonsContainer->SetActive(false); }
    /// Empty when there is no tile, or while a tapped tile is loading its board: a first-time hint then has nothing
    /// to point at, and would cover the loading tile.
    Engine::Handle<Engine::Button> FirstButton() const;

    bool IsThemeUnlocked(const ThemeDefinition& theme) { return GetUnlock(theme).unlocked; }
    ThemeUnlock GetUnlock(const ThemeDefinition& theme);
    /// True when the player owns the theme afterwards.
    bool PurchaseTheme(const ThemeDefinition& theme);

private:
    void InitTile(ThemeButton& tile, const ThemeDefinition& theme);
    ThemeUnlock GetCoinUnlock(const ThemeDefinition& theme);
    Engine::Task<> OnThemeSelected(Engine::Handle<ThemeButton> tile);
    /// Keeps the list where the player had scrolled it.
    void Refresh();

    Engine::Handle<IThemeProvider> provider_;
};

/// Fills `screen` from `top` down.
ThemesList& AddThemesList(Engine::SceneObject& screen, float top);

}  // namespace Vellamir::WordSearch
