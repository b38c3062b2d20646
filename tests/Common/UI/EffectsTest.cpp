/*
 * Visual effects are run on simulated time and judged by what they leave behind: what a touch
 * hits, which vertices a label emits, which colour, size or spread a shadow has. The fixture gives
 * one bare object, and each test puts on it the components it needs. Control then alternates
 * between a call on the effect, a stretch of time from Step or RunFor, and a check. The order
 * matters, since many checks concern what holds before the next frame or what a second call does
 * while the first still runs.
 */
#include "Common/Adapters/Feedback/FeedbackColorView.h"
#include "Common/Adapters/Shadow/ShadowColorViewAdapter.h"
#include "Common/Adapters/Shadow/ShadowTweenExtensions.h"
#include "Common/UI/Effects/Highlighter.h"
#include "Common/UI/Effects/TextMeshAnimations.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Widgets/TouchArea.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using Engine::Color;
using Engine::Handle;
using Engine::HitTest;
using Engine::SceneObject;
using Engine::Vector2;
using Feedback::FeedbackColorView;

class EffectsTest : public Testing::EngineTest {
protected:
    // Squares of 100, placed by the tests at x 0, 200 and 400, leave gaps, so a hole over one does
    // not uncover its neighbour.
    static SceneObject& Target(Vector2 corner) {
        SceneObject& target = SceneObject::Create("Target").Place(Engine::Anchor::BottomLeft, corner, {100, 100});
        target.Add<Engine::TouchArea>();
        return target;
    }

    /// From black to the white of a shadow.
    FeedbackColorView& Flash() {
        // The white has to be there before a play, because the effect ends on the colour of the
        // shadow. toColor is set to clear as a contrast: were it used, the brightness would end at
        // 0 and not at 1.
        object.Add<Engine::Shadow>().SetColor(Color::White());
        auto& feedback = object.Add<FeedbackColorView>();
        feedback.colorViewObj = object.Add<Shadow::ShadowColorViewAdapter>();
        feedback.mode = FeedbackColorView::Modes::LerpFrom;
        feedback.fromColor = Color::Black();
        feedback.toColor = Color::Clear();
        return feedback;
    }

    // Black and white are both greys, so the red channel alone tells how far the blend has come,
    // from 0 to 1.
    float Brightness() const { return object.Get<Engine::Shadow>()->GetColor().r; }

    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(EffectsTest, TheHighlighterLetsTouchesThroughItsHolesAndLeavesWithTheLast) {
    SceneObject& first = Target({0, 0});
    SceneObject& second = Target({200, 0});
    SceneObject& third = Target({400, 0});
    auto& overlay = SceneObject::Create("Overlay").Stretch().Add<Highlighter>();
    // The position is read at each call, so a target that has moved is probed at its new place.
    const auto reaches = [](SceneObject& target) { return HitTest(target.WorldPosition()) == Handle(target); };
    EXPECT_TRUE(reaches(second));

    const auto hole = overlay.Highlight(first);
    // Asking twice for the same target gives the same hole and is not counted: one Unhighlight
    // closes it below.
    EXPECT_EQ(overlay.Highlight(first), hole);
    // The hole follows its target, but needs a frame to do so.
    first.SetWorldPosition({700, 700});
    Step();
    EXPECT_TRUE(reaches(first));
    EXPECT_FALSE(reaches(second));

    overlay.Highlight(second);
    // The hole of the second target is still open, so the overlay keeps blocking, now over the
    // first as well.
    overlay.Unhighlight(first);
    EXPECT_FALSE(reaches(first));
    // With the last hole gone the overlay stops blocking and turns clear at once, without a frame
    // in between.
    overlay.Unhighlight(second);
    EXPECT_TRUE(reaches(third));
    EXPECT_EQ(overlay.GetColor(), Color::Clear());

    // A closed hole is not reused. The new one is gone after UnhighlightAll, which its handle
    // shows by turning false.
    const auto again = overlay.Highlight(first);
    EXPECT_NE(again, hole);
    overlay.UnhighlightAll();
    EXPECT_FALSE(again);
    EXPECT_TRUE(reaches(third));
}

TEST_F(EffectsTest, TheWavePassesOverBlanksAndTheLabelScalesInAndOut) {
    auto& label = object.Add<Engine::Label>();
    auto& animation = object.Add<TextMeshAnimations>();
    animation.debug = true;
    animation.nCharInCycle = 2;
    animation.appearDuration = animation.disappearDuration = 0.2F;
    // The animation first runs for a second on an empty text, which must leave the scale at 1.
    RunFor(1);
    EXPECT_EQ(object.Scale(), Vector2(1));
    label.SetText("H H");
    RunFor(0.3);

    Engine::Mesh mesh;
    label.FillMesh(mesh, {.rect = object.LocalRect()});
    const auto corners = mesh.Vertices();
    // The blank adds no vertices: two letters of four corners make 8. The lambda below indexes up
    // to 6, so a wrong count has to stop the test here.
    ASSERT_EQ(corners.size(), 8);
    // Corner first + 2 lies on the opposite side in height from corner first. Index 0 starts the
    // first letter and 4 the second.
    const auto height = [&](std::size_t first) { return corners[first + 2].position.y - corners[first].position.y; };
    EXPECT_NEAR(height(4) / height(0), 1.25, 0.001);

    animation.Disappear();
    // 0.3 seconds outlast the 0.2 of the disappearance, which flattens the height to 0, keeps the
    // width and then switches the object off.
    RunFor(0.3);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(object.Scale(), Vector2(1, 0));

    int calls = 0;
    animation.AppearThen([&] { ++calls; });
    RunFor(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(EffectsTest, AFeedbackReturnsToTheColourItFoundAndIgnoresASecondPlay) {
    FeedbackColorView& feedback = Flash();
    feedback.toColorInitialization = FeedbackColorView::ColorInitializationTime::ON_PLAY_FEEDBACK;
    feedback.Play();
    EXPECT_EQ(Brightness(), 0);
    RunFor(0.1);
    // A restart would put the shadow back to black. About 0.5 shows that the first play goes on
    // undisturbed.
    feedback.Play();
    EXPECT_NEAR(Brightness(), 0.5, 0.1);
    RunFor(0.2);
    EXPECT_EQ(Brightness(), 1);

    // Reversed, the same play runs from white to black and stays there.
    feedback.reversed = true;
    feedback.Play();
    RunFor(0.3);
    EXPECT_EQ(Brightness(), 0);
}

TEST_F(EffectsTest, AFeedbackPlaysAgainAfterAnInstantOrAnInterruptedPlay) {
    FeedbackColorView& feedback = Flash();
    feedback.duration = 0;
    feedback.Play();
    // With a duration of 0 the play is over before Play returns, so no frame is run.
    EXPECT_EQ(Brightness(), 1);

    feedback.duration = 0.2F;
    feedback.Play();
    EXPECT_EQ(Brightness(), 0);
    // Switching the object off cuts the play short while the shadow is black. The next Play must
    // neither be ignored as a second one nor take that black for its end colour, or the brightness
    // would stay at 0.
    object.SetActive(false);
    object.SetActive(true);
    feedback.Play();
    RunFor(0.3);
    EXPECT_EQ(Brightness(), 1);
}

TEST_F(EffectsTest, AShadowsTweensStopThroughTheShadow) {
    auto& shadow = object.Add<Engine::Shadow>();
    Shadow::Tweening::ShadowTweenExtensions::DoSize(shadow, 100, 0.1F);
    Shadow::Tweening::ShadowTweenExtensions::DoSpread(shadow, 1, 1);
    RunFor(0.3);
    // The size tween of 0.1 seconds is over by now and the spread tween of 1 second is about a
    // third through. Killing by the shadow stops the spread where it is and does not rewind the
    // size.
    Engine::Tween::KillAll(shadow);
    const float spread = shadow.Spread();
    RunFor(1);
    EXPECT_EQ(shadow.Size(), 100);
    EXPECT_GT(spread, 0);
    EXPECT_EQ(shadow.Spread(), spread);
}

}  // namespace
}  // namespace Vellamir::Common
