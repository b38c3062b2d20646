/*
 * Layout helpers are driven by the clock and by a pointer, on an object of 1000 by 1000 in the
 * bottom left corner, so that pointer and world coordinates can be read as positions inside it.
 * Tests add the helper to that object or to a child, act on it, let time pass and read the
 * resulting fill, size or position. Callbacks append a word to one shared string, so a single
 * comparison checks both their order and their number.
 */
#include "Common/UI/Layout/DragHandler.h"
#include "Common/UI/Layout/ImageRatioView.h"
#include "Common/UI/Layout/MaxSizeUIElement.h"
#include "Common/UI/Layout/ProgressBar.h"
#include "Common/UI/Layout/ScrollRectTools.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Widgets/TouchArea.h"
#include "Support/InputTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

class LayoutToolsTest : public Testing::InputTest {
protected:
    // A startRatio of 0.5 makes the bar use the upper half of the image's fill: progress 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75.
    ProgressBar& Bar() {
        auto& bar = object.Add<ProgressBar>();
        bar.bar = object.Add<Image>();
        bar.startRatio = 0.5F;
        return bar;
    }

    void Animate(ProgressBar& bar, float from, float to, float duration, int completions) {
        bar.SetProgressAnimated(
            from, to, duration, completions, 0, {}, [this] { calls += "done "; },
            [this](int step) { calls += std::to_string(step) + " "; });
    }

    /// Rows of 200 in a view of 1000.
    ScrollView& List(int rows) {
        // The centre of row n lies 200 * n + 100 below the top of the content. Twenty rows make
        // 4000, which leaves 3000 to scroll.
        ScrollView& view = ScrollView::AddTo(object);
        view.content->Add<VerticalLayout>();
        for (int row = 0; row < rows; ++row) view.content->AddChild("Row").SetSize({1000, 200});
        return view;
    }

    SceneObject& object = SceneObject::Create("Object").Place(Anchor::BottomLeft, {}, {1000, 1000});
    std::string calls;
};

TEST_F(LayoutToolsTest, TheBarWrapsInEqualSegments) {
    ProgressBar& bar = Bar();
    // Two wraps make three segments, 0.2 to 1, 0 to 1 and 0 to 0.5, each given 0.4 of the 1.2
    // seconds whatever its length. After 0.2 seconds the first is half done, at 0.6. The wraps
    // fall at 0.4 and 0.8.
    Animate(bar, 0.2F, 0.5F, 1.2F, 2);
    RunFor(0.2);
    EXPECT_NEAR(bar.GetProgress(), 0.6, 0.05);
    RunFor(0.3);
    EXPECT_EQ(calls, "1 ");
    RunFor(0.9);
    EXPECT_EQ(calls, "1 2 done ");
    EXPECT_EQ(bar.bar->FillAmount(), 0.75F);
}

TEST_F(LayoutToolsTest, TheBarAlwaysEnds) {
    ProgressBar& bar = Bar();
    // The cases are a plain run, a backward one shorter than a frame, one without duration and one
    // without distance. Each must report its end once and land exactly on its target.
    for (const auto& [from, to, duration] :
         {std::tuple{0.0F, 0.5F, 0.5F}, {0.75F, 0.25F, 0.001F}, {0.0F, 1.0F, 0.0F}, {0.5F, 0.5F, 0.5F}}) {
        calls.clear();
        runtime->Step();  // a frame of length 0
        Animate(bar, from, to, duration, 0);
        RunFor(0.7);
        EXPECT_EQ(calls, "done ");
        EXPECT_EQ(bar.GetProgress(), to);
    }
}

TEST_F(LayoutToolsTest, AValueSetWhileInactiveWaitsAndYieldsToALaterOne) {
    ProgressBar& bar = Bar();
    object.SetActive(false);
    Animate(bar, 0, 0.5F, 0, 0);
    bar.SetProgress(0.25F);
    Step(2);
    // Neither value has reached the image while the object is off, so the progress is still the
    // one it began with.
    EXPECT_EQ(bar.GetProgress(), 1);
    object.SetActive(true);
    Step();
    // The later value replaces the waiting animation altogether: its end is not reported either,
    // as the empty calls show at the end.
    EXPECT_EQ(bar.GetProgress(), 0.25F);

    object.SetActive(false);
    bar.SetProgress(0.5F);
    object.SetActive(true);
    // 0.5 may still be waiting here, as no frame has run since the object came back. Two frames
    // give it the chance to overwrite 0.75, which it must not.
    bar.SetProgress(0.75F);
    Step(2);
    EXPECT_EQ(bar.GetProgress(), 0.75F);
    EXPECT_EQ(calls, "");
}

TEST_F(LayoutToolsTest, ARatioCanBeInvertedAndASizeCapped) {
    const auto& image = object.Add<Image>();
    auto& view = object.Add<ImageRatioView>();
    view.SetRatio(0.75F);
    // Inverting applies to the ratio already set: 1 - 0.75 = 0.25.
    view.SetInverseRatio(true);
    EXPECT_EQ(image.FillAmount(), 0.25F);

    SceneObject& child = object.AddChild("Capped").Stretch();
    auto& cap = child.Add<MaxSizeUIElement>();
    cap.useMaxWidth = true;
    cap.maxWidth = 600;
    // The stretched child would become 2000 by 1200. Its width stops at 600, while the height has
    // no cap switched on and follows the parent.
    object.SetSize({2000, 1200});
    EXPECT_EQ(child.Size(), Vector2(600, 1200));
}

TEST_F(LayoutToolsTest, ScrollToolsCentreAnItemAsFarAsTheEndsAllow) {
    const auto& rows = List(20).content->Children();
    auto& tools = object.Add<ScrollRectTools>();
    // Row 9 has its centre 1900 below the top, so a scroll of 1400 brings it to the middle of the
    // view.
    tools.CenterOnItem(*rows[9]);
    EXPECT_NEAR(rows[9]->WorldPosition().y, 500, 0.1);
    // Centring row 19 would take a scroll of 3400, but the content ends at 3000. Its centre
    // therefore stops at 1000 - (3900 - 3000) = 100.
    tools.CenterProgressivelyOnItem(*rows[19], 0.5F);
    RunFor(0.6);
    EXPECT_NEAR(rows[19]->WorldPosition().y, 100, 0.1);
    tools.wantedPosition = ScrollRectTools::Position::Top;
    // At the top, a row of 200 has its centre 100 below the upper edge, at 900.
    tools.CenterOnItem(*rows[3]);
    EXPECT_NEAR(rows[3]->WorldPosition().y, 900, 0.1);
}

TEST_F(LayoutToolsTest, ContentAsLargeAsItsViewHasAPosition) {
    const ScrollView& view = List(5);
    // Five rows of 200 fill the view exactly, so there is no distance to scroll. The position must
    // still be an ordinary number.
    EXPECT_EQ(object.Add<ScrollRectTools>().GetItemPosition(*view.content->Children()[2]), Vector2(0, 1));
}

TEST_F(LayoutToolsTest, AFastSidewaysStepEndsScrollingOnce) {
    List(20);
    auto& tools = object.Add<ScrollRectTools>();
    tools.OnDragEnded.Subscribe([this] { calls += "ended "; });
    Down({500, 500});
    // 8 sideways against 100 upwards lets the scrolling go on. The next move goes 12 sideways and
    // none along the list, which ends it.
    Move({508, 600});
    EXPECT_EQ(tools.currentDirection, ScrollRectTools::Direction::Left);
    EXPECT_TRUE(tools.isScrolling);
    Move({496, 600});
    EXPECT_FALSE(tools.isScrolling);
    // The drag has already ended, so letting go must not report it again.
    Up({400, 600});
    EXPECT_EQ(calls, "ended ");
}

TEST_F(LayoutToolsTest, ADragHandlerFollowsThePointerOnItsFreeAxis) {
    // The handler needs a canvas above it. The orphan at the end has none, and says so in the log.
    object.Add<Canvas>();
    SceneObject& token = object.AddChild("Token");
    token.Add<TouchArea>();
    auto& handler = token.Add<DragHandler>();
    handler.lockVertical = true;
    handler.OnDragEnded.Subscribe([this] { calls += "ended "; });
    Down({500, 500});
    // The first 30 go into starting the drag. The token follows from 530 to 730, hence 200, and
    // the rise to 900 is dropped by the vertical lock.
    Move({530, 500});
    Up({730, 900});
    EXPECT_EQ(token.AnchoredPosition(), Vector2(200, 0));
    EXPECT_EQ(calls, "ended ");

    SceneObject::Create("Orphan").Add<DragHandler>();
    EXPECT_EQ(log.Take("DragHandler is need parent with"), 1);
}

}  // namespace
}  // namespace Vellamir::Common
