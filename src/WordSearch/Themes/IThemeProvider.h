#pragma once

#include <string>

#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {

/// What a screen tells its `ThemesList` about each theme.
class IThemeProvider {
public:
    virtual ~IThemeProvider() = default;

    virtual std::string GetBoardID(const ThemeDefinition& theme) const = 0;
    virtual BoardTask GetBoardConfig(const ThemeDefinition& theme) const = 0;
    virtual LevelMode GetLevelMode() const = 0;
};

/// For tiles that count wins.
class IThemeProgressionProvider : public IThemeProvider {
public:
    virtual int GetCompletionCount(const ThemeDefinition& theme) const = 0;
    virtual int GetCompletionTotal(const ThemeDefinition& theme) const = 0;
    virtual bool IsMostRecentlyPlayed(const ThemeDefinition& theme) const = 0;
    virtual Difficulty GetDifficulty() const = 0;
};

/// For tiles that show a best score.
class IThemeScoreProvider : public IThemeProvider {
public:
    virtual int GetBestScore(const ThemeDefinition& theme) const = 0;
};

}  // namespace Vellamir::WordSearch
