/*
 * Opens the reward popup for the adventure, a theme or genius, claims it, and checks the texts,
 * the payment and the board that follows. A provider tells the popup which mode it serves, and the
 * popup's task gives the player's choice and the next board once it has closed. Some tests get
 * there by winning a level, others open the popup directly after setting the level or scores they
 * need. The offer and locked mode popups are checked for what their buttons lead to.
 */
#include <tuple>

#include <fmt/format.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Missions/MissionController.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/UI/Screens/OfferMessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/AdventureMode/AdventureModeProgressionToRewardProvider.h"
#include "WordSearch/AdventureMode/GameModeUnlockPopup.h"
#include "WordSearch/Datas/Rewards/Reward.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/Genius/GeniusModeProgressionToRewardProvider.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsPopup.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "WordSearch/Themes/ThemesModeProgressionToRewardProvider.h"
#include "WordSearch/UI/TopBar/TopBar.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using Common::UIManager;
using Choice = ProgressionToRewardsPopupChoice;
using ResultTask = Engine::Task<ProgressionToRewardsPopupResult>;

/// "7/10 COINS_5", or "-".
std::string Describe(const std::optional<RewardedBoardConfig>& objective) {
    return objective ? fmt::format("{}/{} {}", objective->To(), objective->Total(), objective->rewardId) : "-";
}

class RewardsTest : public JourneyTest {
protected:
    // Leaves the reward popup open and unclaimed.
    void WinLevel(int level) {
        StartAtLevel(level);
        GameManager::Instance()->StartCurrentLevel();
        WaitForScreen("GameScreen");
        SolveBoard();
        WaitForPopup("ProgressionToRewardsPopup");
    }

    // The returned task completes when the popup closes, so here it is still pending.
    ResultTask Show(std::shared_ptr<ProgressionToRewardsProvider> provider) {
        const ResultTask result = UIManager::AddPopup<ProgressionToRewardsPopup>().OpenAndWaitClose(provider);
        WaitForPopup("ProgressionToRewardsPopup");
        return result;
    }
    ResultTask ShowAdventure() { return Show(std::make_shared<AdventureModeProgressionToRewardProvider>()); }

    // The result exists only after the popup has closed, hence the wait before reading it.
    ProgressionToRewardsPopupResult Claim(const ResultTask& result) {
        Tap("Next");
        WaitForNoPopup();
        return result.Result();
    }

    // Steps the game until the board is generated, then wraps it in a manager so that callers can
    // read its ID or give it a score.
    std::shared_ptr<BoardManager> Await(const BoardTask& board) {
        WaitUntil([&] { return board.IsCompleted(); });
        return std::make_shared<BoardManager>(board.Result(), nullptr);
    }
};

TEST_F(RewardsTest, AClaimPaysOnceSavesAtOnceAndLeadsToTheNextLevel) {
    WinLevel(2);
    Wait(3);
    Shot("reward-coins");
    // Level 2 is two thirds of the way to the milestone of level 3 and two fifths of the way to
    // that of level 5. The larger sum is what a multiplied claim would pay.
    for (const char* text : {"Level 2 completed!", "+10 Coins", "+20 Coins", "2/3", "2/5"}) {
        EXPECT_TRUE(Shows(text)) << text;
    }
    // Showing the reward pays nothing; the coins come with the claim.
    EXPECT_EQ(Amount("Coin"), 0);

    Tap("Next");
    // Both buttons go off with the first tap, so a second one cannot claim again.
    EXPECT_FALSE(CanTap("Next") || CanTap("Multiply"));
    Wait(0.6);
    Shot("reward-claimed");
    WaitUntil([] { return GameState::Board() && GameState::Board()->id == "Level 3"; });

    // Killing the game gives it no chance to save on the way out: the level and coins must have
    // been written by then.
    Restart(Ending::Kill);
    EXPECT_EQ(GameState::Level(), 3);
    EXPECT_EQ(Amount("Coin"), 10);
}

TEST_F(RewardsTest, OnlyAWatchedAdvertMultipliesTheReward) {
    StartAtLevel(13);
    const int fans = Amount("Fan");
    ShowAdventure();
    EXPECT_TRUE(Shows("+2 Fans"));

    Tap("Multiply");
    SkipAdvert();
    // After a skipped advert the choice must be open again, with nothing paid.
    WaitUntil([] { return CanTap("Next"); }, 1);
    EXPECT_EQ(Amount("Fan"), fans);

    Tap("Multiply");
    WatchAdvert();
    WaitForNoPopup();
    // The label already gives the multiplied amount, so two fans are the whole payment.
    EXPECT_EQ(Amount("Fan"), fans + 2);
    EXPECT_EQ(GameState::Level(), 14);
}

TEST_F(RewardsTest, AMilestoneIsRevealedWhenItsBarIsFull) {
    WinLevel(5);
    Shot("reward-hidden");
    // The bar starts one short at 4/5, and the background stays hidden until it reaches 5/5.
    EXPECT_TRUE(Shows("4/5"));
    EXPECT_FALSE(Shows("New background!"));
    EXPECT_FALSE(CanTap("Multiply"));

    WaitUntil([] { return Shows("New background!"); }, 3);
    EXPECT_TRUE(Shows("5/5"));
    Wait(0.3);
    Shot("reward-revealed");
    // The other kind of milestone counts from level 3 to level 13, so level 5 stands at 5 - 3 = 2
    // out of 10.
    WaitUntil([] { return Shows("2/10"); }, 3);
}

TEST_F(RewardsTest, NextClicksItselfUnlessAMissionWaitsToBeClaimed) {
    Configure([] { Common::LocalConfigManager::Instance()->ConfigData()->disableAutoNext = true; });
    StartAtLevel(13);
    const ResultTask result = ShowAdventure();
    // Nothing is tapped here: the popup has to close by itself.
    WaitForNoPopup();
    EXPECT_EQ(Await(result.Result().nextBoardConfigTask)->ID(), "Level 14");

    // Far beyond the mission's goal, so that it waits to be claimed and holds the next popup open
    // for the whole 15 seconds.
    Common::MissionsManager::Instance()->VisibleMissionControllers().at(0)->SetTo(1000000);
    const ResultTask held = ShowAdventure();
    Wait(15);
    EXPECT_FALSE(held.IsCompleted());
}

TEST_F(RewardsTest, ObjectivesCountFromTheLastMilestoneOfTheirKind) {
    struct Case {
        int level;
        std::string reached, intermediate, big;
    };
    StartAtLevel(1);
    for (const Case& expected : {Case{1, "-", "1/3 BONUS_HINT_2", "1/5 BG_meadow"},
                                 {3, "3/3 BONUS_HINT_2", "0/10 BONUS_FAN_1", "3/5 BG_meadow"},
                                 {30, "10/10 MODE_GENIUS", "3/6 BONUS_HINT_2", "0/10 BG_sunset"}}) {
        // Each kind counts from its own last milestone. At level 30 the intermediate one runs from
        // 27 to 33, which gives 3/6, while the big one has just been reached and starts again at
        // 0/10 towards level 40.
        UserDatas::SetLevel(expected.level);
        const RewardedBoards boards = AdventureModeProgressionToRewardProvider().FindRewardedBoards();
        EXPECT_EQ(Describe(boards.justCompleted), expected.reached);
        EXPECT_EQ(Describe(boards.nextIntermediate), expected.intermediate);
        EXPECT_EQ(Describe(boards.nextBig), expected.big);
    }
}

TEST_F(RewardsTest, BrokenRewardsAndAFailedFlightDoNotBlockTheAdventure) {
    StartAtLevel(2);
    const auto setMilestone = [](int number, const std::string& rewardId, RewardProgressionType type) {
        // A reference into the manager's own level: the assignment below replaces it in place, so
        // the popup meets the changed recipe.
        LevelConfig& level = *LevelConfigsManager::Instance()->GetLevelConfig(number);
        JSONBoardConfig recipe = level.Recipe();
        recipe.rewardID = rewardId;
        recipe.rewardProgressionType = type;
        level = LevelConfig(number, recipe);
    };
    // Spoils the milestone being reached and the next one of each kind. The bars must still show
    // 2/3 and 2/5, as they depend on level numbers and not on the rewards.
    setMilestone(2, "", RewardProgressionType::Major);
    setMilestone(3, "nonsense", RewardProgressionType::Intermediate);
    setMilestone(5, "BG_nowhere", RewardProgressionType::Major);

    const ResultTask result = ShowAdventure();
    WaitUntil([] { return Shows("2/3") && Shows("2/5"); }, 4);
    EXPECT_EQ(log.Take("nonsense"), 1);
    EXPECT_EQ(log.Take("BG_nowhere"), 1);

    // Without the wallet the coins' flight fails and logs one exception, but the payment and the
    // move to level 3 must go through.
    TopBar::Instance()->CoinsWallet = nullptr;
    EXPECT_EQ(Claim(result).choice, Choice::Next);
    EXPECT_EQ(log.Take(Engine::LogLevel::Exception, ""), 1);
    EXPECT_EQ(Amount("Coin"), 5);
    EXPECT_EQ(GameState::Level(), 3);
}

TEST_F(RewardsTest, AThemePaysItsCompletionOnTheFifthWinOnly) {
    // What one win should show, pay and lead to. An empty bar means that no bar past the end,
    // "6/5", may appear.
    struct Win {
        std::string bar;
        int coins;
        Choice choice;
    };
    StartAtLevel(16);
    UserDatas::SetThemesFTUEState(GameModesFTUEState::TODO);
    const auto board = Await(ThemesConfig::GetBoardConfig(*ThemesConfig::FindThemeDefinition("fruit")));
    // Three earlier wins make the first popup the fourth. The same board is saved each time, so
    // wins are counted and not different boards.
    for (int win = 0; win < 3; ++win) UserDatas::SaveThemeBoardScore(board->ID(), 0);

    // The fourth win pays 5, the fifth pays 100 and leads to the menu, and the sixth pays 5 again.
    for (const Win& win : {Win{"4/5", 5, Choice::Next}, {"5/5", 100, Choice::Menu}, {"", 5, Choice::Next}}) {
        const int coins = Amount("Coin");
        const ResultTask task = Show(std::make_shared<ThemesModeProgressionToRewardProvider>(board));
        Wait(2.5);
        EXPECT_TRUE(win.bar.empty() ? !Shows("6/5") : Shows(win.bar)) << win.bar;
        const ProgressionToRewardsPopupResult result = Claim(task);
        EXPECT_EQ(Amount("Coin") - coins, win.coins);
        EXPECT_EQ(result.choice, win.choice);
        EXPECT_EQ(Await(result.nextBoardConfigTask)->ID(), board->ID());
    }
    EXPECT_EQ(UserDatas::ThemesFTUEState(), GameModesFTUEState::COMPLETED);
}

TEST_F(RewardsTest, GeniusAnnouncesOnlyAScoreAboveTheBest) {
    StartAtLevel(31);
    const auto board = Await(GeniusConfig::GetBoardConfig(*ThemesConfig::FindThemeDefinition("fruit")));
    board->SetScore(12500);
    const ResultTask task = Show(std::make_shared<GeniusModeProgressionToRewardProvider>(board));
    Wait(1);
    Shot("reward-genius");
    EXPECT_TRUE(Shows("12 500 points\nNew record!"));
    EXPECT_EQ(Await(Claim(task).nextBoardConfigTask)->ID(), board->ID());
    // Each language keeps its own way of exclaiming.
    for (const auto& [language, score, title] : {std::tuple{"en", 12500, "12 500 points!"},
                                                 {"fr", 12500, "12 500 points !"},
                                                 {"es", 12500, "¡12 500 puntos!"},
                                                 {"pt", 12500, "12 500 pontos!"},
                                                 {"en", 900, "900 points!"}}) {
        Engine::Localization::SetCurrentLanguageCode(language);
        // The first popup made 12500 the best score, so equalling it is no record any more, and
        // the title gives the points alone.
        board->SetScore(score);
        const ResultTask again = Show(std::make_shared<GeniusModeProgressionToRewardProvider>(board));
        Wait(1);
        Shot(fmt::format("reward-genius-{}-{}", language, score));
        EXPECT_TRUE(Shows(title)) << title;
        Claim(again);
    }
}

TEST_F(RewardsTest, ALockedModeOffersToPlayOnAndNeverRestartsTheBoard) {
    StartAtLevel(4);
    UIManager::AddPopup<GameModeUnlockPopup>().OpenAndWaitClose(15, "GameModeLockedImages/GameModeLocked_Theme");
    WaitForPopup("GameModeUnlockPopup");
    Shot("mode-locked");
    EXPECT_TRUE(Shows("Reach level 15"));
    Tap("PlayOn");
    WaitForScreen("GameScreen");

    // Kept to compare with the board after the popup: playing on must return to this very one, not
    // to a new start of the level.
    const auto board = GameManager::Instance()->Board();
    UIManager::AddPopup<GameModeUnlockPopup>().OpenAndWaitClose(15, "GameModeLockedImages/GameModeLocked_Theme");
    WaitForPopup("GameModeUnlockPopup");
    EXPECT_TRUE(Shows("Continue"));
    Tap("PlayOn");
    Wait(2);
    EXPECT_EQ(GameManager::Instance()->Board(), board);
}

TEST_F(RewardsTest, AnOfferRunsOnlyWhenAccepted) {
    StartAtLevel(4);
    for (const std::string button : {"Close", "Accept"}) {
        // The callback writes to this variable by reference, so the popup has to be gone before
        // the loop's turn ends.
        bool ran = false;
        auto& popup = UIManager::AddPopup<Common::OfferMessagePopup>();
        popup.Init("Unlock this theme for 500 coins?", "Buy", [&] { ran = true; }).OpenAndWaitClose();
        WaitForPopup("OfferMessagePopup");
        Shot("offer");
        Tap(button);
        WaitForNoPopup();
        EXPECT_EQ(ran, button == "Accept");
    }
}

}  // namespace
}  // namespace Vellamir::Testing
