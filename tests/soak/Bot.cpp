#include "soak/Bot.h"

#include <fmt/format.h>

#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "soak/Fault.h"

namespace Vellamir::Soak {
namespace {

using namespace std::chrono_literals;
namespace UserDatas = WordSearch::UserDatas;

}  // namespace

void Bot::Play(const Plan& plan) {
    player_.Reach("the first board", &Player::IsBoardInPlay, {});
    const int configured = WordSearch::LevelConfigsManager::Instance()->AllLevelConfigs().back()->ID();

    PlayLevelsUpTo(std::min(plan.levelsFromTheStart, configured));
    if (UserDatas::Level() < configured) UserDatas::SetLevel(configured);
    PlayLevelsUpTo(configured + plan.levelsBeyondTheList);
    PlayDailyChain();
    CheckForGrowth(plan.boardsPerRound);
}

void Bot::PlayLevelsUpTo(int last) {
    for (int level = UserDatas::Level(); level <= last; ++level) {
        if (!Player::IsBoardInPlay()) player_.GoToMenu();
        player_.Reach("the level", &Player::IsBoardInPlay, {"Play"});
        WinBoard();
        if (UserDatas::Level() != level + 1) throw Fault(fmt::format("Level {} led to {}", level, UserDatas::Level()));
        if (level % 10 != 0 && level != last) continue;
        // A new day brings a gift and other missions.
        session_.Sleep(24h);
        MeasureInMenu(fmt::format("level {}", level));
    }
}

/// One day more than a chain has, so as to begin the next.
void Bot::PlayDailyChain() {
    using WordSearch::DailyChallengeScreen;
    for (int day = 1; day <= DailyChallengeScreen::N_CHALLENGE + 1; ++day) {
        session_.BeAway(24h);
        Open("DailyChallenge");
        player_.Reach("the daily board", &Player::IsBoardInPlay, {"Play"});
        WinBoard();
        session_.Wait(5);
        if (DailyChallengeScreen::GetTotalGamesPlayed() != day) throw Fault("A daily win was not counted");
    }
    MeasureInMenu("daily chain");
}

void Bot::PlayThemeBoards(std::string_view mode, int count) {
    for (int board = 0; board < count; ++board) {
        if (!Player::IsBoardInPlay()) {
            Open(mode);
            player_.Reach("a theme's board", &Player::IsBoardInPlay, {"Theme fruit"});
        }
        WinBoard();
    }
    player_.GoToMenu();
}

/// The first rounds fill the caches and pools: every difficulty of the theme, the genius rotation, the glyphs of new
/// words, and the meshes in which the draw list composes each graphic, which keep the size of the largest so far (the
/// fourth round meets one that adds about 120 KiB). The rounds after them must leave nothing behind.
void Bot::CheckForGrowth(int boardsPerRound) {
    constexpr int WarmUpRounds = 4;
    constexpr int MeasuredRounds = 3;
    // The ledger's own entries, and the odd glyph that had not been drawn yet.
    constexpr std::int64_t BytesPerBoard = 2048;

    const auto playRound = [&](int round) {
        PlayThemeBoards("Themes", boardsPerRound);
        PlayThemeBoards("Genius", boardsPerRound);
        return MeasureInMenu(fmt::format("themes and genius {}", round));
    };
    Footprint first;
    for (int round = 1; round <= WarmUpRounds; ++round) first = playRound(round);
    const int boardsBefore = boardsWon_;
    Footprint last;
    for (int round = WarmUpRounds + 1; round <= WarmUpRounds + MeasuredRounds; ++round) last = playRound(round);

    if (last.objects > first.objects || last.components > first.components) throw Fault("Live objects have grown");
    const std::int64_t growth = (last.heapBytes - first.heapBytes) / (boardsWon_ - boardsBefore);
    fmt::print("The heap grew by {} bytes a board\n", growth);
    if (growth > BytesPerBoard) throw Fault("The heap has grown");
}

void Bot::Open(std::string_view mode) {
    player_.GoToMenu();
    player_.Reach(mode, [&] { return GameState::Screen() == fmt::format("{}Screen", mode); }, {mode});
}

/// Solves it and takes all that it earns, until the next board or screen is up.
void Bot::WinBoard() {
    const int before = UserDatas::NbCompletedBoards();
    player_.SolveBoard();
    const auto isOver = [] { return Player::IsBoardInPlay() || GameState::Screen() != "GameScreen"; };
    if (++boardsWon_ % 4 == 0) {
        player_.Reach("what follows the board", isOver, {"ClaimMission", "Double", "Multiply"});
    } else {
        player_.Reach("what follows the board", isOver, {"ClaimMission"});
    }
    if (UserDatas::NbCompletedBoards() != before + 1) throw Fault("A solved board was not counted once");
}

Footprint Bot::MeasureInMenu(const std::string& moment) {
    // Twice, for the hints and popups that come by themselves.
    for (int visit = 0; visit < 2; ++visit) {
        player_.GoToMenu();
        session_.Wait(6);
    }
    const Footprint footprint = Footprint::Measure();
    fmt::print("{:<20} {:>4} boards {:>5} objects {:>5} components {:>7} KiB\n", moment, boardsWon_, footprint.objects,
               footprint.components, footprint.heapBytes / 1024);
    std::fflush(stdout);
    return footprint;
}

}  // namespace Vellamir::Soak
