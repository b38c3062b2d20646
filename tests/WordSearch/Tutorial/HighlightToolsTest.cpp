/*
 * Tests the tutorial's highlighting, which lifts an element above the rest of the screen by giving
 * its canvas its own sorting, and the popup that points at such an element. HighlightTools
 * remembers what it lifted so that everything can be put back together, and elements are reached
 * directly or by id. The popup tests open and close several popups on one target, because they
 * share its highlight.
 */
#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Engine/Scene/Template.h"
#include "Engine/Widgets/Button.h"
#include "Support/EngineTest.h"
#include "WordSearch/Tutorial/FTUEPopup.h"
#include "WordSearch/Tutorial/HighlightTools.h"
#include "WordSearch/Tutorial/HighlightableUIElement.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using HighlightToolsTest = Testing::EngineTest;

// An object without a canvas counts as not lifted, which covers elements whose canvas is removed
// when they are put back.
bool IsLifted(const SceneObject& object) {
    const auto canvas = object.Get<Canvas>();
    return canvas && canvas->overrideSorting && canvas->sortingLayer == SortingLayer::Highlight;
}

TEST_F(HighlightToolsTest, AllThatStillExistsIsPutBackOnce) {
    SceneObject& twice = SceneObject::Create("Twice");
    SceneObject& gone = SceneObject::Create("Gone");
    SceneObject& picture = SceneObject::Create("Picture");
    HighlightTools::ShowUIElement(twice, 4);
    // The second call logs that the element is already highlighted, yet its sorting order still
    // takes effect.
    HighlightTools::ShowUIElement(twice, 9);
    HighlightTools::ShowUIElement(gone, 4);
    HighlightTools::ShowObject(picture);
    EXPECT_EQ(log.Take("Twice is already highligted"), 1);
    EXPECT_EQ(twice.Get<Canvas>()->sortingOrder, 9);
    EXPECT_TRUE(IsLifted(picture));

    // Destroyed while highlighted: putting everything back has to skip it and still reach the
    // others.
    gone.DestroyImmediate();
    HighlightTools::HideAllHighlightedElements();
    EXPECT_FALSE(IsLifted(twice));
    EXPECT_FALSE(IsLifted(picture));
    // Already put back by the call above, so this only logs.
    HighlightTools::HideUIElement(twice);
    EXPECT_EQ(log.Take("Twice is already hidden"), 1);
}

TEST_F(HighlightToolsTest, AnIdFindsItsElementOnlyWhileThatIsActive) {
    SceneObject& element =
        Template("Element", [](SceneObject& root) { root.Add<HighlightableUIElement>().ID = "shop"; }).Instantiate();
    HighlightTools::ShowUIElement("shop", 1);
    EXPECT_TRUE(IsLifted(element));
    // The element still exists, but an inactive one cannot be found by its id, so the lookup
    // throws.
    element.SetActive(false);
    EXPECT_THROW(HighlightTools::HideUIElement("shop"), KeyNotFoundError);
}

TEST_F(HighlightToolsTest, APointerTurnsToEachEdgeAndASecondCloseSparesTheNextOne) {
    using enum FTUEPopup::ArrowPosition;
    Button& target = SceneObject::Create("Target").Place(Anchor::Center, {}, {200, 100}).Add<Button>();
    struct Case {
        FTUEPopup::ArrowPosition edge;
        Vector2 offset;
        float degrees;
    };

    Handle<FTUEPopup> previous;
    // Offsets are half the target's 200 by 100 size, from its centre to the middle of each edge.
    for (const auto& [edge, offset, degrees] :
         {Case{Top, {0, 50}, 0}, Case{Bottom, {0, -50}, 180}, Case{Left, {-100, 0}, 90}, Case{Right, {100, 0}, -90}}) {
        auto& pointer = Template("Pointer", FTUEPopupTemplate).Instantiate<FTUEPopup>();
        pointer.Init("", target, 31, FTUEPopup::TextPosition::Follow, edge);
        // The previous popup was already closed at the end of its own round. Closing it again, now
        // that the next one is open on the same target, must not take that one's highlight away.
        if (previous) previous->Close();

        EXPECT_TRUE(IsLifted(target.Owner()));
        // An empty text hides the bubble and leaves only the arrow.
        EXPECT_FALSE(pointer.textContainer->IsActive());
        EXPECT_EQ(pointer.arrow->WorldPosition(), target.WorldPosition() + offset);
        EXPECT_EQ(pointer.arrow->Rotation(), degrees);
        pointer.Close();
        previous = pointer;
    }

    // A centred bubble keeps the offset it had when it was placed, however many frames it is placed again.
    auto& centred = Template("Pointer", FTUEPopupTemplate).Instantiate<FTUEPopup>();
    // Read before Init, because placing the bubble changes its position.
    const Vector2 offset = centred.textContainer->AnchoredPosition();
    centred.Init("Read me", target, 31, FTUEPopup::TextPosition::Center, Top);
    // Runs several frames, so an offset applied anew in each of them would add up and show.
    Step(3);
    EXPECT_EQ(centred.textContainer->WorldPosition(), Screen::LogicalRect.Center() - offset);
}

}  // namespace
}  // namespace Vellamir::WordSearch
