/*
 * Checks the layout groups by reading child boxes right after each change, without stepping a
 * frame, so sizes must be brought up to date when they are read. Most groups are 400 wide and get
 * their height from a fitter, which means widths are settled before heights. Children either bring
 * their own size or state wishes through a layout element.
 */
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/GridLayout.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Layout/WrapLayout.h"
#include "Support/EngineTest.h"

namespace Vellamir::Engine {
namespace {

/// Like wrapped text: the narrower, the taller.
struct Paragraph : Component, ILayoutElement {
    std::optional<float> PreferredSize(Axis axis) const override {
        // The height depends on the current width, so it is only right once the width has been
        // assigned: 400 gives 50 and 200 gives 100.
        return axis == Axis::Horizontal ? 1000 : 20000 / Owner().Size().x;
    }
};

class LayoutTest : public Testing::EngineTest {
protected:
    SceneObject& Child(Vector2 size) { return group.AddChild("Child").Place(Anchor::Center, {}, size); }

    SceneObject& Asking(const LayoutElement::Settings& settings) {
        SceneObject& child = Child(Vector2(100));
        child.Add<LayoutElement>(settings);
        return child;
    }

    /// Left, top, width and height, from the group's top-left corner.
    std::vector<float> Box(const SceneObject& child) const {
        const Rect outer = group.WorldBounds();
        const Rect inner = child.WorldBounds();
        // World y grows upwards, so the distance from the top is the outer maximum minus the inner
        // one.
        return {inner.min.x - outer.min.x, outer.max.y - inner.max.y, inner.Width(), inner.Height()};
    }

    SceneObject& group = SceneObject::Create("Group").Place(Anchor::Center, {}, {400, 400});
};

using Floats = std::vector<float>;

TEST_F(LayoutTest, AColumnFollowsItsChildrenAndSkipsThoseThatAreOut) {
    group.Add<VerticalLayout>(VerticalLayout::Settings{.spacing = 10, .padding = Margins::All(20)});
    group.Add<ContentSizeFitter>(Fit::Height);
    SceneObject& first = Child({100, 50});
    SceneObject& second = Child({200, 80});
    // Moving the pivot must not shift the child, since placement goes by its box.
    second.SetPivot(Anchor::BottomLeft);
    LayoutElement::Ignore(Child({500, 500}));
    // 20 + 50 + 10 + 80 + 20 = 180; the ignored child adds neither height nor spacing.
    EXPECT_EQ(group.Size(), Vector2(400, 180));
    EXPECT_EQ(Box(first), (Floats{150, 20, 100, 50}));
    // Centred across at (400 - 200) / 2 = 100, and below the first child at 20 + 50 + 10 = 80.
    EXPECT_EQ(Box(second), (Floats{100, 80, 200, 80}));

    first.SetActive(false);
    EXPECT_EQ(Box(second), (Floats{100, 20, 200, 80}));
    second.Destroy();
    EXPECT_EQ(Box(Child({100, 30})), (Floats{150, 20, 100, 30}));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndShrinksOnlyWhatHasAPreferredSize) {
    group.Add<HorizontalLayout>(HorizontalLayout::Settings{.alignment = Anchor::TopLeft});
    SceneObject& own = Child({100, 50});
    SceneObject& elastic = Asking({.preferredWidth = 100, .minWidth = 40, .flexibleWidth = 1});
    SceneObject& spacer = Asking({.flexibleWidth = 3});

    for (const auto& [width, elasticWidth, spacerWidth] :
         {std::tuple{400.0F, 150, 150}, {170.0F, 70, 0}, {50.0F, 40, 0}, {400.0F, 150, 150}}) {
        group.SetSize(Axis::Horizontal, width);
        EXPECT_EQ(own.Size().x, 100);
        EXPECT_EQ(elastic.Size().x, elasticWidth) << width;
        EXPECT_EQ(spacer.Size().x, spacerWidth) << width;
    }
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedGroups) {
    group.Add<VerticalLayout>();
    group.Add<ContentSizeFitter>(Fit::Height);
    SceneObject& inner = Child(Vector2(100));
    inner.Add<VerticalLayout>();
    inner.AddChild("Text").Add<Paragraph>();
    EXPECT_EQ(group.Size().y, 50);
    group.SetSize(Axis::Horizontal, 200);
    EXPECT_EQ(group.Size().y, 100);
    // Fixed sizes override what the nested group works out from its text.
    LayoutElement::Fix(inner, {50, 70});
    EXPECT_EQ(group.Size().y, 70);
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
    auto& grid = group.Add<GridLayout>(GridLayout::Settings{.cellSize = {120, 50}, .spacing = {20, 10}});
    group.Add<ContentSizeFitter>(Fit::Height);
    EXPECT_EQ(group.Size().y, 0);
    for (int cell = 0; cell < 5; ++cell) Child(Vector2(1));
    // Three columns fit exactly, 3 * 120 + 2 * 20 = 400, so the fifth cell is second in the second
    // row: 120 + 20 across and 50 + 10 down.
    EXPECT_EQ(Box(*group.Children()[4]), (Floats{140, 60, 120, 50}));
    grid.Edit().columns = 2;
    // Two columns take 260, and the block is centred with 70 on each side. The fifth cell now
    // starts the third row, at the left of the block rather than in the middle.
    EXPECT_EQ(Box(*group.Children()[4]), (Floats{70, 120, 120, 50}));
    EXPECT_EQ(group.Size().y, 170);
}

TEST_F(LayoutTest, WrappingBreaksAndCentresLines) {
    group.Add<WrapLayout>(WrapLayout::Settings{.spacing = {20, 10}});
    group.Add<ContentSizeFitter>(Fit::Height);
    Child({200, 60});
    SceneObject& exactFit = Child({180, 40});
    SceneObject& wrapped = Child({100, 40});
    SceneObject& tooWide = Asking({.preferredWidth = 900, .preferredHeight = 30});
    // 200 + 20 + 180 is exactly 400 and must not wrap. The line is 60 high, so this 40 high child
    // sits 10 down.
    EXPECT_EQ(Box(exactFit), (Floats{220, 10, 180, 40}));
    EXPECT_EQ(Box(wrapped), (Floats{150, 70, 100, 40}));
    // A preferred width of 900 is cut to the group's 400, on a line of its own at 60 + 10 + 40 +
    // 10 = 120.
    EXPECT_EQ(Box(tooWide), (Floats{0, 120, 400, 30}));
    EXPECT_EQ(group.Size().y, 150);
}

}  // namespace
}  // namespace Vellamir::Engine
