/*
 * Plays the collections of highlighters and colours that stars unlock, from the save through to
 * what the player sees. A test seeds the saved star count before the start, then taps its way
 * through a board or the collections popup. The outcome is read back in three places that have to
 * agree: the bar drawn over a found word, the tick on an item, and the chosen ids in UserDatas.
 * Because the stars are in the save first, items already reached at the start-up stay apart from
 * those that a win unlocks.
 */
#include <algorithm>
#include <ranges>

#include "Common/Saves/SaveManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Graphics/Image.h"
#include "WordSearch/Collections/CollectionItem.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/Grid/WordHighlight.h"
#include "WordSearch/Game/UserDatas.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using Common::UIManager;
using testing::ElementsAre;

class CollectionsTest : public JourneyTest {
protected:
    void StartWithStars(int level, int stars) {
        Common::SaveManager::SetInt("star", stars);
        StartAtLevel(level);
    }

    void Play() {
        GameManager::Instance()->StartCurrentLevel();
        WaitForScreen("GameScreen");
    }

    /// Finds a word, and gives the pattern of its bar.
    std::string PatternOfANewBar() {
        const auto words = GameState::Board().value().words;
        // Needs an open board with at least one word left to find, since the result of the search
        // is used directly.
        FindWord(std::ranges::find(words, false, &Driving::WordState::found)->word);
        const auto bars = UIManager::Root()->GetAllInChildren<WordHighlight>();
        // Found words leave their bars in place, so the search runs backwards to reach the newest,
        // and passes over inactive ones. With no active bar the result is an empty name, which
        // matches no expected pattern.
        for (const auto& bar : std::views::reverse(bars)) {
            if (bar->Owner().IsActiveInScene()) return bar->TiledTextureImage().GetSprite().Name();
        }
        return {};
    }

    static std::vector<std::string> TickedItems() {
        std::vector<std::string> ids;
        for (const auto& item : UIManager::Root()->GetAllInChildren<CollectionItem>()) {
            // Only ticks in view count. After the switch to the colours below, the list holds
            // color_green alone, though highlighter_plain is still the chosen highlighter.
            if (item->selectFeedback->IsActiveInScene()) ids.push_back(item->Id());
        }
        return ids;
    }
};

TEST_F(CollectionsTest, StarsUnlockAHighlighterOnceAndTheChoiceLasts) {
    StartWithStars(7, 19);
    Play();
    EXPECT_EQ(PatternOfANewBar(), "highlighters/plain");
    SolveBoard();
    WaitForPopup("CollectionUnlockPopup");
    Wait(0.6);
    Shot("unlock-highlighter");
    Tap("UseIt");
    Tap("Next");
    // The board may be gone for a moment between levels, so its presence is tested before its id.
    // Naming Level 8 keeps the next check from reading the solved board.
    WaitUntil([] { return GameState::Board() && GameState::Board()->id == "Level 8"; });
    EXPECT_EQ(PatternOfANewBar(), "highlighters/fall");

    SolveBoard();
    // Waits for whichever popup comes first. A second unlock popup would then fail the comparison
    // below.
    WaitUntil([] { return !GameState::Popups().empty(); });
    EXPECT_THAT(GameState::Popups(), ElementsAre("ProgressionToRewardsPopup"));
    Tap("Next");

    // A kill writes no save on the way out, so the choice has to have been saved earlier.
    Restart(Ending::Kill);
    Play();
    EXPECT_EQ(PatternOfANewBar(), "highlighters/fall");
}

TEST_F(CollectionsTest, AnItemPutOffForLaterIsNotChosen) {
    StartWithStars(7, 49);
    const std::string color = UserDatas::CustomizationInterfaceColorId();
    // With 49 stars this highlighter is already reached, so the win has to announce the new colour
    // and not this one.
    EXPECT_TRUE(CollectionsConfig::IsMarkedUnlocked({"highlighter_fall"})) << "reached before the start-up";
    Play();
    SolveBoard();
    WaitForPopup("CollectionUnlockPopup");
    Wait(0.6);
    Shot("unlock-color");
    Tap("MaybeLater");
    WaitForPopup("ProgressionToRewardsPopup");
    EXPECT_EQ(UserDatas::CustomizationInterfaceColorId(), color);
}

TEST_F(CollectionsTest, TheFirstStarBoardExplainsStarsAndGivesASkin) {
    StartWithStars(7, 0);
    // Cleared once the game is up and before the board starts, so that the board finds the lesson
    // unseen.
    UserDatas::SetTutoCollectionIsCompleted(false);
    GameManager::Instance()->StartCurrentLevel();
    WaitForPopup("CollectionsTutoPopup");
    for (const std::string slide : {"1", "2", "3"}) {
        Wait(0.7);
        Shot("collections-tutorial-" + slide);
        // The button is called Next on all three slides, but the last one reads "Use it". The
        // lesson counts as completed only after that third tap, so breaking off earlier leaves it
        // due.
        EXPECT_EQ(Shows("Use it"), slide == "3");
        EXPECT_FALSE(UserDatas::TutoCollectionIsCompleted());
        Tap("Next");
    }
    WaitForNoPopup();
    EXPECT_TRUE(UserDatas::TutoCollectionIsCompleted());
    EXPECT_EQ(PatternOfANewBar(), "highlighters/glitter");
}

TEST_F(CollectionsTest, TheNextItemsStarPillStaysOnItsTile) {
    SetLanguage("fr");
    StartWithStars(7, 100);
    Tap("Collections");
    WaitForPopup("CollectionsPopup");
    Wait(0.5);
    Shot("collections-highlighters-fr");
    int shown = 0;
    for (const auto& item : UIManager::Root()->GetAllInChildren<CollectionItem>()) {
        // Just the next item to be reached shows its progress; the count at the end also proves
        // that the loop checked something.
        if (!item->progressBar->IsActiveInScene()) continue;
        ++shown;
        const Engine::Rect tile = item->Owner().WorldBounds();
        for (const Engine::SceneObject* part : {item->progressBar.Get(), item->progressBar->Find("Star").Get()}) {
            const Engine::Rect bounds = part->WorldBounds();
            EXPECT_GE(bounds.min.x, tile.min.x) << item->Id() << " " << part->Name();
            EXPECT_LE(bounds.max.x, tile.max.x) << item->Id() << " " << part->Name();
        }
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(CollectionsTest, OnlyUnlockedItemsCanBeChosen) {
    StartWithStars(7, 100);
    Tap("Collections");
    WaitForPopup("CollectionsPopup");
    Shot("collections-highlighters");
    EXPECT_TRUE(Shows("100/190"));
    EXPECT_FALSE(Shows("100/310") || CanTap("highlighter_star"));
    EXPECT_THAT(TickedItems(), ElementsAre("highlighter_plain"));

    // Tapping this item only opens its preview, and the choice changes with UseIt. Going back to
    // highlighter_plain takes a single tap.
    Tap("highlighter_spring");
    WaitForPopup("CollectionsPreviewPopup");
    Shot("collections-preview");
    EXPECT_EQ(UserDatas::CustomizationHighlighterId(), "highlighter_plain");
    Tap("UseIt");
    EXPECT_EQ(UserDatas::CustomizationHighlighterId(), "highlighter_spring");
    EXPECT_THAT(TickedItems(), ElementsAre("highlighter_spring"));
    Tap("highlighter_plain");
    EXPECT_EQ(UserDatas::CustomizationHighlighterId(), "highlighter_plain");

    const Engine::Rect tabs = UIManager::Root()->Find("Tabs")->WorldBounds();
    // The tab is pressed by place, 200 world units to the right of the middle of the tab bar.
    driver.Tap(Driving::Point::FromWorld(tabs.Center() + Engine::Vector2(200, 0)));
    Tap("color_green");
    Wait(0.5);
    Shot("collections-colors");
    EXPECT_THAT(TickedItems(), ElementsAre("color_green"));
    EXPECT_FALSE(CanTap("color_orange"));
    EXPECT_EQ(UserDatas::CustomizationInterfaceColorId(), "color_green");
}

}  // namespace
}  // namespace Vellamir::Testing
