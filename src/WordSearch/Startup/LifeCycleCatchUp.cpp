/*
 * Derives a plausible play history from the saved level and the game counts of the other modes. It
 * only returns the record and stores nothing.
 */
#include "WordSearch/Startup/LifeCycleCatchUp.h"

#include "Engine/Core/Enum.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Genius/GeniusScreen.h"
#include "WordSearch/Themes/ThemesScreen.h"

namespace Vellamir::WordSearch {

using Engine::DateTime;
using Engine::EnumName;

Common::UserLifeCycle CatchUpLifeCycle() {
    constexpr int LevelsPerDay = 10;
    constexpr double LaunchesPerDay = 1.25;

    const DateTime now = DateTime::Now();
    const int level = UserDatas::Level();
    // A player still on the first level has no past to make up, so only the first-played time is
    // set.
    if (level == 1) return {.firstPlayedDateTime = now};

    // Whole days, rounded down. Level 25 gives 2 days, 2 * 1.25 = 2.5 launches cut to 2, and 24
    // adventure games; a level below 10 gives 0 days and 0 launches.
    const int days = level / LevelsPerDay;
    return {.appLaunchCount = static_cast<int>(days * LaunchesPerDay),
            .playedDayCount = days,
            .firstPlayedDateTime = now.AddDays(-days),
            .lastPlayedDateTime = now.Date().AddHours(-12),
            .gameTypesToEndedGameCounts = Common::GameCounts{
                {EnumName(LevelMode::Adventure), level - 1},
                {EnumName(LevelMode::Challenge), DailyChallengeScreen::GetTotalGamesPlayed()},
                {EnumName(LevelMode::Themes), ThemesScreen::GetTotalGamesPlayed()},
                {EnumName(LevelMode::Genius), GeniusScreen::GetTotalGamesPlayed()},
            }};
}

}  // namespace Vellamir::WordSearch
