#pragma once

#include <string>
#include <string_view>

#include "soak/Footprint.h"
#include "soak/Player.h"

namespace Vellamir::Soak {

/// Plays the game properly from a fresh install, in one run, and prints what the game holds as it goes.
class Bot {
public:
    struct Plan {
        /// After this level it moves on to the last configured one.
        int levelsFromTheStart = 0;
        int levelsBeyondTheList = 0;
        /// Of each mode that is played for growth.
        int boardsPerRound = 0;
    };

    explicit Bot(Session& session) : session_(session), player_(session) {}

    void Play(const Plan& plan);

private:
    void PlayLevelsUpTo(int last);
    void PlayDailyChain();
    void PlayThemeBoards(std::string_view mode, int count);
    void CheckForGrowth(int boardsPerRound);

    void Open(std::string_view mode);
    void WinBoard();
    Footprint MeasureInMenu(const std::string& moment);

    Session& session_;
    Player player_;
    int boardsWon_ = 0;
};

}  // namespace Vellamir::Soak
