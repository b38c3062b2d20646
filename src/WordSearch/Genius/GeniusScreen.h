#pragma once

#include "WordSearch/Themes/IThemeProvider.h"
#include "WordSearch/Themes/ThemesListScreen.h"

namespace Vellamir::WordSearch {

/// The genius mode: a tile for each theme, with the player's best score.
class GeniusScreen final : public ThemesListScreen, public IThemeScoreProvider {
public:
    /// A new board of the same theme.
    static BoardTask GetBoardConfig(std::string boardId);
    static int GetTotalGamesPlayed() { return CountCompletions(true); }

    std::string GetBoardID(const ThemeDefinition& theme) const override;
    BoardTask GetBoardConfig(const ThemeDefinition& theme) const override;
    LevelMode GetLevelMode() const override { return LevelMode::Genius; }
    int GetBestScore(const ThemeDefinition& theme) const override { return SaveOf(GetBoardID(theme)).BestScore(); }

private:
    void OnStarted() override;
    void OnOpening() override;
    void OnOpened() override;
};

void GeniusScreenTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
