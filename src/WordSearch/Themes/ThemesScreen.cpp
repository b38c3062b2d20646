/*
 * Ties the difficulty tabs to the theme list. A chosen tab changes `currentDifficulty_`, and the
 * rebuilt list then asks this screen, as its provider, for the wins and totals at that difficulty.
 * The wins come from the copy of the saves made on opening.
 */
#include "WordSearch/Themes/ThemesScreen.h"

#include <algorithm>

#include "Common/UI/Kit/Kit.h"
#include "Engine/Core/Enum.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/DifficultyBar.h"
#include "WordSearch/Themes/ThemesList.h"
#include "WordSearch/Tutorial/GameModesFTUE.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using namespace Common;

// Only the theme part of the id counts: "animals_Easy" gives an animals board at whatever
// difficulty is saved now. The id is taken by value so that it lives as long as the coroutine.
BoardTask ThemesScreen::GetBoardConfig(std::string boardId) {
    co_return co_await ThemesConfig::GetBoardConfig(ThemeOfBoard(boardId));
}

void ThemesScreen::SetCurrentDifficulty(Difficulty difficulty) {
    // Must be set before the rebuild, because filling the tiles reads it back through
    // `GetDifficulty` and `GetBoardID`.
    currentDifficulty_ = difficulty;
    themesList->UpdateView();
    // New boards are made at the saved difficulty, so without this they would not match the tab on
    // show.
    UserDatas::SetCurrentDifficulty(std::string(EnumName(difficulty)));
}

std::string ThemesScreen::GetBoardID(const ThemeDefinition& theme) const {
    return ThemesConfig::GetBoardId(theme, currentDifficulty_);
}

int ThemesScreen::GetCompletionCount(const ThemeDefinition& theme) const {
    return SaveOf(GetBoardID(theme)).NbCompletions();
}

int ThemesScreen::GetCompletionTotal(const ThemeDefinition& /*theme*/) const {
    return ThemesConfig::GetDifficultySetting(currentDifficulty_).nbWinsToCompleteTheme;
}

// Compares whole board ids, difficulty included, so after a switch to another difficulty the theme
// played last no longer matches. Without saves the search returns the end, and no theme is the
// latest.
bool ThemesScreen::IsMostRecentlyPlayed(const ThemeDefinition& theme) const {
    const auto latest = std::ranges::max_element(Saves(), {}, [](const auto& entry) { return entry.second.updatedAt; });
    return latest != Saves().end() && latest->second.boardId == GetBoardID(theme);
}

void ThemesScreen::OnStarted() {
    ThemesListScreen::OnStarted();
    difficultyBar->Owner().SetActive(false);
    difficultyBar->OnDifficultySelected.Subscribe(
        this, [this](const DifficultySetting& setting) { SetCurrentDifficulty(setting.difficulty); });
    // The list needs its provider before `OnOpening`, which already rebuilds it.
    themesList->Init(this);
}

void ThemesScreen::OnOpening() {
    ThemesListScreen::OnOpening();
    // Comes after the base call, which copies the saves that the tiles read, and before the tabs,
    // which show `currentDifficulty_` as selected.
    SetCurrentDifficulty(ThemesConfig::SavedDifficulty());
    difficultyBar->SetDifficulties(ThemesConfig::difficultySettings,
                                   ThemesConfig::GetDifficultySetting(currentDifficulty_));
    difficultyBar->Owner().SetActive(true);
}

void ThemesScreen::OnOpened() {
    ThemesListScreen::OnOpened();
    // With no tile to point at, the hint is left for a later opening.
    if (const auto tile = themesList->FirstButton()) GameModesFTUE::TryShowThemesButton(*tile);
}

void ThemesScreen::OnClosing() {
    ThemesListScreen::OnClosing();
    difficultyBar->Owner().SetActive(false);
}

void ThemesScreenTemplate(SceneObject& root) {
    Kit::ScreenFrame(root);
    Kit::ScreenTitle(root, "ThemesScreen/Title");

    auto& screen = root.Add<ThemesScreen>();
    screen.themesList = AddThemesList(root, 446);
    const Kit::Box tabs = Kit::At(Anchor::Top, {0, -316}, {Style::ContentWidth, Style::TouchSize});
    screen.difficultyBar = Kit::Node(root, "Difficulty", tabs).Add<DifficultyBar>();
    screen.difficultyBar->Dress(ThemesConfig::difficultySettings.size(), Style::Glass);
}

}  // namespace Vellamir::WordSearch
