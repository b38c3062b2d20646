#pragma once

#include "WordSearch/Themes/IThemeProvider.h"
#include "WordSearch/Themes/ThemesListScreen.h"

namespace Vellamir::WordSearch {

class DifficultyBar;

/// The themes mode: a tile for each theme, with its wins at the chosen difficulty.
class ThemesScreen final : public ThemesListScreen, public IThemeProgressionProvider {
public:
    Engine::Handle<DifficultyBar> difficultyBar;

    /// A new board of the same theme, at the saved difficulty.
    static BoardTask GetBoardConfig(std::string boardId);
    static int GetTotalGamesPlayed() { return CountCompletions(false); }

    Difficulty CurrentDifficulty() const { return currentDifficulty_; }
    /// Rebuilds the list and stores the choice.
    void SetCurrentDifficulty(Difficulty difficulty);

    std::string GetBoardID(const ThemeDefinition& theme) const override;
    BoardTask GetBoardConfig(const ThemeDefinition& theme) const override {
        return ThemesConfig::GetBoardConfig(theme);
    }
    LevelMode GetLevelMode() const override { return LevelMode::Themes; }
    int GetCompletionCount(const ThemeDefinition& theme) const override;
    int GetCompletionTotal(const ThemeDefinition& theme) const override;
    bool IsMostRecentlyPlayed(const ThemeDefinition& theme) const override;
    Difficulty GetDifficulty() const override { return currentDifficulty_; }

private:
    void OnStarted() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;

    Difficulty currentDifficulty_ = Difficulty::Easy;
};

void ThemesScreenTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
