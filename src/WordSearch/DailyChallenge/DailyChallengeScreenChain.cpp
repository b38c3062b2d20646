// The static side of the daily screen: the chain, and the launch of its boards.

#include "Common/ChallengesChain/AvailabilityFromDateTimeOffsetProvider.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/Log.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/DailyChallenge/DailyBoardRecipe.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::ChainState;
using Common::SaveManager;
using Common::UIManager;

// What the static methods share, built on the first `PerRun<Daily>()`. Members are initialised in
// the order of their declaration, and `chain` reads `config.timeSpotAvailability`, so `config`
// must stay above it.
struct Daily {
    DailyChallengeChainConfig config = DailyChallengeChainConfig::Load(DailyChallengeScreen::N_CHALLENGE);
    std::shared_ptr<Common::ChainStateManager> chain = Common::ChainStateManager::CreateInstance(
        "dailyChallengeChain", DailyChallengeScreen::N_CHALLENGE,
        Common::AvailabilityFromDateTimeOffsetProvider::CreateInstance(
            "daily_challenge_availability", TimeSpan::FromDays(1), config.timeSpotAvailability));

    /// The last launch, and the screen that it was asked from.
    Task<> launch = CompletedTask();
    Handle<Common::BaseScreen> launchScreen;
};

/// The player is still where they asked for the board, no other board has ended there meanwhile, and the clock has not
/// been set back to before the challenge opened.
bool IsStillWanted(Handle<Common::BaseScreen> askedFrom) {
    // Read after the generation, not before it: a board that ended during the wait shows up here.
    const BoardPhase phase = GameManager::Instance()->Phase();
    return askedFrom == UIManager::TryGetScreen() && phase != BoardPhase::Completed && phase != BoardPhase::TimedOut &&
           Common::IsPlayable(DailyChallengeScreen::ChainStateManager().ChainState());
}

// Starts a board from its beginning, whether it is new or retried. The chain learns the board's id
// and the board is saved before play begins, so that a later continue or retry can find it. The
// null argument means that there is no earlier progress.
Task<> PlayAfresh(const std::shared_ptr<BoardConfig>& board) {
    DailyChallengeScreen::ChainStateManager().StartCurrentChallenge(board->ID());
    DailyChallengeScreen::SetCurrentBoardConfig(*board);
    return GameManager::Instance()->StartBoard(board, nullptr, LevelMode::Challenge);
}

// A retry plays the saved board again and generates another only if that one cannot be read.
// States in which nothing can be played would throw, but `LaunchDailyChallenge` turns them away
// first.
Task<> Launch(ChainState state) {
    switch (state) {
        case ChainState::NewChallenge: return DailyChallengeScreen::StartChallenge();
        case ChainState::ContinueChallenge: return DailyChallengeScreen::ContinueChallenge();
        case ChainState::RetryChallenge: {
            const auto board = DailyChallengeScreen::TryGetCurrentBoardConfig();
            return board ? PlayAfresh(board) : DailyChallengeScreen::StartChallenge();
        }
        default: throw NotImplementedError(EnumName(state));
    }
}

}  // namespace

Common::ChainStateManager& DailyChallengeScreen::ChainStateManager() {
    return *PerRun<Daily>().chain;
}

const DailyChallengeChainConfig& DailyChallengeScreen::DailyChallengeChainConfig() {
    return PerRun<Daily>().config;
}

// The index stays on a won challenge until the next one opens, so that win has to be added. In
// chain 2 at index 3 the total is 2 * 5 + 3 = 13 while the board is open, and 14 once it is won.
int DailyChallengeScreen::GetTotalGamesPlayed() {
    const Common::ChainStateManager& chain = ChainStateManager();
    const ChainState state = chain.ChainState();
    const bool currentIsWon = state == ChainState::PendingNewChallenge || IsCompleted(state);
    return UserDatas::DailyCurrentChainIndex() * N_CHALLENGE + chain.CurrentChallengeIndex() + (currentIsWon ? 1 : 0);
}

// A second request from the same screen gets the pending task back, so both callers wait for one
// board. A request from another screen starts its own launch, which takes the place of the stored
// one.
Task<> DailyChallengeScreen::LaunchDailyChallenge() {
    Daily& daily = PerRun<Daily>();
    // One that was asked from an earlier screen will be dropped, so it holds nothing up.
    if (daily.launch.IsPending() && daily.launchScreen == UIManager::TryGetScreen()) return daily.launch;
    // A button drawn before the clock was set back can still offer a challenge that is no longer open.
    if (!Common::IsPlayable(daily.chain->ChainState())) {
        Common::Log::Info("The daily challenge is not open any more");
        return CompletedTask();
    }
    daily.launchScreen = UIManager::TryGetScreen();
    return daily.launch = Launch(daily.chain->ChainState());
}

// Does not call `StartCurrentChallenge`, since the chain already counts this board as started.
// Without a readable board it falls back to `StartChallenge`, which registers a new one.
Task<> DailyChallengeScreen::ContinueChallenge() {
    const auto board = TryGetCurrentBoardConfig();
    if (!board) {
        Common::Log::Error(
            "There is no current board config. Cannot continue challenge. Action: Test if board config exist before "
            "using ContinueChallenge");
        return StartChallenge();
    }
    // If no progress is found, the board starts from its beginning, just as in `PlayAfresh`.
    const auto progress = GameManager::TryGetBoardState(*board, LevelMode::Challenge);
    return GameManager::Instance()->StartBoard(board, progress, LevelMode::Challenge);
}

Task<> DailyChallengeScreen::StartChallenge() {
    const auto recipe = MakeDailyBoardRecipe(PerRun<Daily>().config, ChainStateManager().CurrentChallengeIndex());
    // Without a recipe the launch ends quietly. The chain has not been touched, so the same
    // challenge is still on offer.
    if (!recipe) co_return;

    // Must be read before the wait, as the player may move to another screen while the board is
    // generated. The chain is changed only in `PlayAfresh`, so a dropped board leaves the
    // challenge unstarted.
    const auto askedFrom = UIManager::TryGetScreen();
    const auto board = co_await BoardGenerator::GenerateBoardAsync(*recipe, Common::ApplicationPlayToken::Token());
    if (IsStillWanted(askedFrom)) co_await PlayAfresh(board);
}

std::shared_ptr<BoardConfig> DailyChallengeScreen::TryGetCurrentBoardConfig() {
    auto board = SaveManager::TryGetObject<BoardConfig>(CURRENT_DAILY_BOARD_CONFIG_KEY);
    // The loaded board moves into shared ownership, which `StartBoard` works with. Callers take
    // null as the sign to generate another board.
    return board ? std::make_shared<BoardConfig>(std::move(*board)) : nullptr;
}

// There is one key for all days, so each new board replaces the one before.
void DailyChallengeScreen::SetCurrentBoardConfig(const BoardConfig& board) {
    SaveManager::SetObject(CURRENT_DAILY_BOARD_CONFIG_KEY, board);
}

}  // namespace Vellamir::WordSearch
