#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Common/ChallengesChain/ChainStateManager.h"
#include "Common/UI/Screens/BaseScreen.h"
#include "Engine/Tasks/Routine.h"
#include "WordSearch/DailyChallenge/DailyChallengeChainConfig.h"
#include "WordSearch/DailyChallenge/DailyChallengePlayButton.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::WordSearch {

class BoardConfig;
class DailyChain;

/// The screen of the daily challenge: five boards, one a day. Its static side owns the chain and launches its boards.
class DailyChallengeScreen final : public Common::BaseScreen {
public:
    static constexpr int N_CHALLENGE = 5;
    static constexpr std::string_view CURRENT_DAILY_BOARD_CONFIG_KEY = "dailyBoardConfig";
    /// The amounts that a board's reward id may carry. What a win pays is the configured amount.
    static constexpr std::array ALLOWED_COINS_AMOUNT{25, 100, 1000};

    Engine::Handle<DailyChallengePlayButton> playButton;
    Engine::Handle<Engine::Image> infoAreaBackground;
    Engine::Handle<Engine::Label> infoText;
    /// Carries a `DailyChallengeTimer`.
    Engine::Handle<Engine::SceneObject> timer;
    Engine::Handle<DailyChain> dailyChain;
    ButtonStateConfig playStateConfig;
    ButtonStateConfig continueStateConfig;
    ButtonStateConfig homeStateConfig;
    ButtonStateConfig playAdventureLevelStateConfig;
    Engine::Color challengeAvailableTextAreaColor;
    Engine::Color challengeUnavailableTextAreaColor;
    Engine::Color challengeAvailableTextColor = Engine::Color::White();
    Engine::Color challengeUnavailableTextColor;

    /// Both are built on first use, and throw when the configuration has no challenges.
    static Common::ChainStateManager& ChainStateManager();
    static const WordSearch::DailyChallengeChainConfig& DailyChallengeChainConfig();
    /// The challenges won, over all chains.
    static int GetTotalGamesPlayed();

    /// Starts, retries or continues the current challenge, and throws when none can be played. One launch runs at a
    /// time, and it is dropped if its screen goes while its board is being generated.
    static Engine::Task<> LaunchDailyChallenge();
    /// Goes on with the saved board, or generates another when that is lost.
    static Engine::Task<> ContinueChallenge();
    /// Generates the day's board, saves it and plays it.
    static Engine::Task<> StartChallenge();
    /// Null when there is none, or it is unreadable.
    static std::shared_ptr<BoardConfig> TryGetCurrentBoardConfig();
    static void SetCurrentBoardConfig(const BoardConfig& board);

    static std::string NextChallengeAvailableText();
    static std::string NextChainAvailableText();
    static std::string ChallengeAvailableText();

    Engine::Task<> InitializeAsync() override;
    /// Draws the button and the information line. A completed chain is closed here, and renewed once its wait is over
    /// and all its wins are paid.
    void UpdateView();
    /// The button is off until the launch is over.
    Engine::Routine InternalLaunchDailyChallenge();
    Engine::Task<> GoBackHomePage();

private:
    void OnOpening() override;
    void OnOpened() override;

    void OfferChallenge(const ButtonStateConfig& look);
    void OfferSomethingElse();
    void ShowInfo(const std::string& text, bool withCountdown);
    static bool IsFirstWinDue();
    Engine::Routine CelebrateFirstWin();

    Engine::Handle<Engine::Button> playButtonComponent_;
};

void DailyChallengeScreenTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
