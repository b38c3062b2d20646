#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Widgets/PageView.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Toggle.h"
#include "Support/InputTest.h"

namespace Vellamir::Engine {
namespace {

class ScrollingTest : public Testing::InputTest {
protected:
    ScrollView& List(float length) {
        ScrollView& view = ScrollView::AddTo(viewport);
        view.content->Add<VerticalLayout>();
        view.content->AddChild("Rows").SetSize({100, length});
        return view;
    }

    static float Travel(const ScrollView& view) { return view.content->AnchoredPosition().y; }
    bool ComesToRest() {
        return RunUntil([this] { return IsAtRest(); }, 5);
    }

    SceneObject& viewport = SceneObject::Create("Viewport").Place(Anchor::BottomLeft, {}, {1000, 1000});
};

TEST_F(ScrollingTest, AFlingGlidesOnAndComesToRestButAHeldDragDoesNot) {
    ScrollView& view = List(9000);
    Drag({500, 100}, {550, 400});
    ASSERT_TRUE(ComesToRest());
    EXPECT_GT(Travel(view), 600);
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);

    view.SetVerticalNormalizedPosition(0.5F);
    Down({500, 100});
    Move({500, 400});
    RunFor(0.5);
    Up({500, 400});
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(Travel(view), 4300, 1);
}

TEST_F(ScrollingTest, EachMovementTreatsTheEndsInItsOwnWay) {
    ScrollView& view = List(3000);
    view.inertia = false;
    using enum ScrollView::Movement;
    for (const auto& [movement, held, rested] :
         {std::tuple{Elastic, -200, 0}, {Clamped, 0, 0}, {Unrestricted, -500, -500}}) {
        view.movement = movement;
        Down({500, 900});
        Move({500, 400});
        EXPECT_NEAR(Travel(view), held, 0.5);
        Up({500, 400});
        ASSERT_TRUE(ComesToRest());
        EXPECT_NEAR(Travel(view), rested, 0.5);
    }
}

TEST_F(ScrollingTest, ContentCaughtBeyondItsEndDoesNotJumpBack) {
    ScrollView& view = List(3000);
    Drag({500, 900}, {500, 100});
    Down({500, 900});
    const float caughtAt = Travel(view);
    Move({500, 870});
    EXPECT_LT(Travel(view), caughtAt);
}

TEST_F(ScrollingTest, AFlingAndTheWheelStopAtTheEnd) {
    ScrollView& view = List(1500);
    Drag({500, 100}, {500, 500}, 3);
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 0.001);

    Input::QueueWheel({500, 500}, {0, 1});
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(Travel(view), 500 - view.wheelStep, 0.5);
    Input::QueueWheel({500, 500}, {0, 50});
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1, 0.001);
}

TEST_F(ScrollingTest, ContentThatFitsStaysAtTheTop) {
    ScrollView& view = List(0);
    for (const float length : {0.0F, 300.0F, 1000.0F}) {
        view.content->Children()[0]->SetSize({100, length});
        view.SetNormalizedPosition({std::nanf(""), 0});
        Drag({500, 100}, {500, 500});
        ASSERT_TRUE(ComesToRest());
        EXPECT_NEAR(Travel(view), 0, 0.5);
        EXPECT_EQ(view.NormalizedPosition(), Vector2(0, 1));
    }
}

TEST_F(ScrollingTest, PagesTurnOneToASwipeAndSettleExactly) {
    PageView& view = PageView::AddTo(viewport);
    view.pagination = SceneObject::Create("Dots");
    for (int page = 0; page < 3; ++page) {
        view.content->AddChild("Page");
        view.pagination->AddChild("Dot").Add<Toggle>();
    }
    std::vector<int> turns;
    view.PageChanged.Subscribe([&](int page) { turns.push_back(page); });

    Drag({200, 500}, {800, 500});
    Drag({500, 500}, {450, 500});
    Drag({800, 500}, {200, 500});
    ASSERT_TRUE(ComesToRest());
    EXPECT_EQ(view.content->Children()[1]->WorldBounds(), viewport.WorldBounds());
    EXPECT_TRUE(view.pagination->Children()[1]->Get<Toggle>()->IsOn());

    view.NextPage();
    view.NextPage();
    view.content->Children()[2]->Destroy();
    Step();
    view.JumpToPage(0);
    EXPECT_EQ(view.content->Children()[0]->WorldBounds(), viewport.WorldBounds());
    EXPECT_EQ(turns, (std::vector{1, 2, 1, 0}));
}

}  // namespace
}  // namespace Vellamir::Engine
