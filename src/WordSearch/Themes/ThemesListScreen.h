#pragma once

#include <map>
#include <string>

#include "Common/UI/Screens/BaseScreen.h"
#include "WordSearch/Themes/ThemeDefinition.h"
#include "WordSearch/Themes/ThemeSave.h"

namespace Vellamir::WordSearch {

class ThemesList;

/// What the themes screen and the genius screen share: a `ThemesList` under the top bar's Back layout.
class ThemesListScreen : public Common::BaseScreen {
public:
    Engine::Handle<ThemesList> themesList;

protected:
    /// The theme named before the first "_", invisible ones included. Throws when there is none.
    static const ThemeDefinition& ThemeOfBoard(const std::string& boardId);
    /// The completions of the boards that have a score above 0, or of those that have none.
    static int CountCompletions(bool scored);

    void OnOpening() override;
    void OnClosing() override;

    /// The scores as they were when it began to open; nothing changes them while it shows.
    const std::map<std::string, ThemeSave>& Saves() const { return saves_; }
    /// An empty one for a board that was never completed.
    ThemeSave SaveOf(const std::string& boardId) const;

private:
    std::map<std::string, ThemeSave> saves_;
};

}  // namespace Vellamir::WordSearch
