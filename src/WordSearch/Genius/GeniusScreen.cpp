/*
 * Fits the shared screen of themes to the genius mode. The screen hands itself to the list as the
 * provider of board ids, boards and best scores, and leaves the making of boards to
 * `GeniusConfig`. Its lifecycle methods let the base class go first.
 */
#include "WordSearch/Genius/GeniusScreen.h"

#include "Common/UI/Kit/Kit.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/Themes/ThemesList.h"
#include "WordSearch/Tutorial/GameModesFTUE.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using namespace Common;

// Takes the id by value, so that the coroutine owns it for as long as it runs.
BoardTask GeniusScreen::GetBoardConfig(std::string boardId) {
    co_return co_await GeniusConfig::GetBoardConfig(ThemeOfBoard(boardId));
}

std::string GeniusScreen::GetBoardID(const ThemeDefinition& theme) const {
    return GeniusConfig::GetBoardId(theme);
}

BoardTask GeniusScreen::GetBoardConfig(const ThemeDefinition& theme) const {
    return GeniusConfig::GetBoardConfig(theme);
}

void GeniusScreen::OnStarted() {
    ThemesListScreen::OnStarted();
    themesList->Init(this);
}

void GeniusScreen::OnOpening() {
    ThemesListScreen::OnOpening();
    // Done at every opening, not once at the start, since a game played in between may have
    // changed a best score.
    themesList->UpdateView();
}

void GeniusScreen::OnOpened() {
    ThemesListScreen::OnOpened();
    // Waits until the screen is fully open to point at a tile. There is no first button when the
    // list is empty, and the tutorial is then skipped.
    if (const auto tile = themesList->FirstButton()) GameModesFTUE::TryShowGeniusButton(*tile);
}

void GeniusScreenTemplate(SceneObject& root) {
    Kit::ScreenFrame(root);
    Kit::ScreenTitle(root, "GeniusScreen/Title");
    Kit::Text(root, "Subtitle", Kit::At(Anchor::Top, {0, -296}, {Style::ContentWidth, 64}),
              {.term = "GeniusScreen/Subtitle", .size = 40, .color = Style::White});
    root.Add<GeniusScreen>().themesList = AddThemesList(root, 380);
}

}  // namespace Vellamir::WordSearch
