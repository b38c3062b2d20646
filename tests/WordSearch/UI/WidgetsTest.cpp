/*
 * Checks game widgets in a scene that the tests advance frame by frame. Each test builds its
 * widget under the shared root, sets it going, runs some frames and reads the outcome from the
 * label, image, bar or scroll view. The expected numbers rest on 60 frames a second, so half a
 * second is 30 steps.
 */
#include <vector>

#include <gmock/gmock.h>

#include "Common/UI/Kit/Kit.h"
#include "Engine/Widgets/ScrollView.h"
#include "Support/EngineTest.h"
#include "WordSearch/UI/Board/CombinaisonItem.h"
#include "WordSearch/UI/Scenery/ExclusiveBlurHandler.h"
#include "WordSearch/UI/Widgets/CounterIncrementation.h"
#include "WordSearch/UI/Widgets/ProgressBar.h"
#include "WordSearch/UI/Widgets/ScrollRectTools.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;

class GameWidgetsTest : public Testing::EngineTest {
protected:
    SceneObject& root = SceneObject::Create("Root");
    // Must stay below `root`: members are initialised in the order of their declaration, and the
    // label is created under `root`.
    Label& label = Kit::Text(root, "Label", {});
};

TEST_F(GameWidgetsTest, ASecondCountTakesOverFromTheValueShown) {
    auto& counter = label.Owner().Add<CounterIncrementation>();
    std::vector<int> ended;
    counter.LerpTo(1000, 0.5F, [&] { ended.push_back(1); });
    RunFor(0.25);
    const int halfWay = counter.Counter();
    EXPECT_NEAR(halfWay, 500, 70);

    // The first count is cut off near 500, which leaves 1500 for 30 frames, or 50 a frame. The
    // count that was replaced must not call its callback, so only 2 is recorded.
    counter.LerpTo(2000, 0.5F, [&] { ended.push_back(2); });
    Step();
    EXPECT_NEAR(counter.Counter(), halfWay + 50, 5);
    RunFor(1);
    EXPECT_EQ(label.Text(), "2 000");
    EXPECT_THAT(ended, testing::ElementsAre(2));
}

TEST_F(GameWidgetsTest, AStepCountNeverOvershoots) {
    auto& counter = label.Owner().Add<CounterIncrementation>();
    std::vector<int> shown{0};
    bool ended = false;
    // Steps of 3 reach 9; the next would give 12, so the count must stop at 10 instead.
    counter.MoveFromTo(0, 10, 0.1F, 3, [&] { ended = true; });
    EXPECT_TRUE(RunUntil([&] {
        if (shown.back() != counter.Counter()) shown.push_back(counter.Counter());
        return ended;
    }));
    EXPECT_THAT(shown, testing::ElementsAre(0, 3, 6, 9, 10));
}

TEST_F(GameWidgetsTest, AHiddenBarKeepsTheLastProgressAndIgnoresAnimations) {
    ProgressBar& bar = AddProgressBar(root, "Bar", Kit::Sized(460, 40));
    bar.minSize = 60;
    root.SetActive(false);
    bar.SetProgress(1);
    bar.SetProgress(0.25F);
    // With no delay and no duration, this would fill the bar if it were not ignored.
    bar.SetProgressAnimated(0, 1, 0, 0, {}, [] { ADD_FAILURE(); });
    Step(3);
    root.SetActive(true);
    Step();
    // The width runs from `minSize` to the full 460: 60 + 0.25 * (460 - 60) = 160.
    EXPECT_FLOAT_EQ(bar.bar->Size().x, 160);
}

TEST_F(GameWidgetsTest, ABarAnimationWaitsItsDelayAndEndsOnItsTarget) {
    struct Case {
        float from, to, duration;
        int frames;
    };
    ProgressBar& bar = AddProgressBar(root, "Bar", Kit::Sized(400, 40));
    // The falling bar is expected on its target once the delay is over, despite its duration of 1.
    for (const auto [from, to, duration, frames] : {Case{0.2F, 0.8F, 1, 50}, {0.9F, 0.1F, 1, 0}, {0, 1, 0, 0}}) {
        bool ended = false;
        bar.SetProgressAnimated(from, to, duration, 0.5F, {}, [&] { ended = true; });
        // The delay of 0.5 is 30 frames, so after 29 the bar must still show its start.
        Step(29);
        EXPECT_FLOAT_EQ(bar.GetProgress(), from);
        int taken = 0;
        // The limit turns an animation that never ends into a failed count instead of a hang.
        for (; !ended && taken < 200; ++taken) Step();
        EXPECT_NEAR(taken, frames, 2);
        EXPECT_FLOAT_EQ(bar.GetProgress(), to);
    }
}

TEST_F(GameWidgetsTest, OnlyTheLatestExclusiveBackdropShows) {
    Image& first = Kit::Picture(root, "First", {}, {});
    Image& second = Kit::Picture(root, "Second", {}, {});
    first.Owner().Add<ExclusiveBlurHandler>();
    second.Owner().Add<ExclusiveBlurHandler>();
    Step();
    EXPECT_FALSE(first.IsEnabled());
    EXPECT_TRUE(second.IsEnabled());

    second.Owner().Destroy();
    Step(2);
    EXPECT_TRUE(first.IsEnabled());
}

TEST_F(GameWidgetsTest, AModifierIsNamedInWords) {
    auto& item = root.Add<CombinaisonItem>();
    item.title = label;
    item.combinaisonMode = BoardCombinaisonMode::BlocksOnTheGrid;
    Step();
    EXPECT_EQ(label.Text(), "Blocks On The Grid");
}

TEST_F(GameWidgetsTest, AnItemsScrollPositionCentresIt) {
    const Kit::ScrollParts scroll = Kit::ScrollArea(root, "View", Kit::Sized(400, 400));
    scroll.content.Add<VerticalLayout>();
    for (int row = 0; row < 10; ++row) Kit::Node(scroll.content, std::to_string(row), Kit::Sized(400, 200));
    const SceneObject& view = scroll.view.Owner();
    const auto positionOf = [&](const char* row) {
        return ScrollRectTools::GetItemPosition(*view.Find(row), view, view, scroll.view, scroll.content);
    };

    // Ten rows of 200 in a view of 400 leave 1600 to scroll. The last row's centre lies 1900 down,
    // so centring it would take an offset of 1700; the position must stop at 0, the bottom.
    EXPECT_EQ(positionOf("9").y, 0);
    scroll.view.SetNormalizedPosition(positionOf("4"));
    EXPECT_NEAR(view.Find("4")->WorldPosition().y, view.WorldPosition().y, 0.1);
}

}  // namespace
}  // namespace Vellamir::WordSearch
