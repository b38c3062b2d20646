/*
 * Prepares and closes a screen around a `ThemesList`, and reads the theme saves for it. Opening
 * takes a copy of the saves for `SaveOf`, while `CountCompletions` reads the current ones and so
 * works without an open screen.
 */
#include "WordSearch/Themes/ThemesListScreen.h"

#include "Common/System/StringExtension.h"
#include "Engine/Core/Error.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemesList.h"
#include "WordSearch/UI/Scenery/Background.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {

const ThemeDefinition& ThemesListScreen::ThemeOfBoard(const std::string& boardId) {
    const auto* theme = ThemesConfig::FindThemeDefinition(Common::StringExtension::StringBeforeFirst(boardId, "_"));
    if (!theme) throw Engine::InvalidOperationError("No theme matches the board " + boardId);
    return *theme;
}

int ThemesListScreen::CountCompletions(bool scored) {
    int total = 0;
    for (const auto& [boardId, save] : UserDatas::ThemesSave()) {
        // The best score sorts the boards: one with 3 completions and a best score of 120 adds 3
        // to the scored total and nothing to the other.
        if ((save.BestScore() > 0) == scored) total += save.NbCompletions();
    }
    return total;
}

void ThemesListScreen::OnOpening() {
    BaseScreen::OnOpening();
    Background::Instance()->SetDefault();
    TopBar::Instance()->HideAndShowBackTopBar();
    // A derived `OnOpening` must call this one before it fills the list, or the tiles would show
    // old counts.
    saves_ = UserDatas::ThemesSave();
}

void ThemesListScreen::OnClosing() {
    BaseScreen::OnClosing();
    themesList->Disable();
}

ThemeSave ThemesListScreen::SaveOf(const std::string& boardId) const {
    const auto save = saves_.find(boardId);
    return save == saves_.end() ? ThemeSave() : save->second;
}

}  // namespace Vellamir::WordSearch
