/*
 * Checks tweens and the Animator by running the test clock forward and then reading the properties
 * of a box. Callbacks made by Note add their text to one shared trace, so a comparison with it
 * proves what ran, how often and in which order.
 */
#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Support/EngineTest.h"

namespace Vellamir::Engine {
namespace {

using testing::ElementsAre;

class AnimationTest : public Testing::EngineTest {
protected:
    // Takes and ignores whatever arguments it is called with, so one helper serves tween
    // callbacks, state entries and timed events alike.
    auto Note(const char* text) {
        return [this, text](auto&&...) { trace.emplace_back(text); };
    }

    SceneObject& box = SceneObject::Create("Box");
    std::vector<std::string> trace;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Counts from 0 to InOutBounce, so an ease added after that one is not covered until this
    // bound moves.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int point) { return Eased(static_cast<Ease>(ease), static_cast<float>(point) / 1000); };
            ASSERT_NEAR(at(step), at(step + 1), 0.02) << "ease " << ease << " at " << step;
        }
    }
}

TEST_F(AnimationTest, ASequencePlaysItsPartsInTurnEachFromWhereTheLastEnded) {
    const Tween sequence = Tween::Sequence(box)
                               .Append(Tweens::Scale(box, 3, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Rotate(box, 90, 0.5F))
                               .AppendCallback(Note("grown"))
                               .AppendInterval(1)
                               .Append(Tweens::Scale(box, 2, 1).SetEase(Ease::Linear))
                               .OnComplete(Note("done"));
    // Halfway through the linear second from 1 to 3 the scale is 2, while the joined rotation,
    // being half as long, is already over.
    RunFor(0.5);
    EXPECT_NEAR(box.Scale().x, 2, 1e-3);
    EXPECT_EQ(box.Rotation(), 90);
    // Now at 2.5 s: one second of growing, one of waiting, and half of the way from 3 back to 2.
    RunFor(2);
    EXPECT_NEAR(box.Scale().x, 2.5, 1e-3);
    EXPECT_TRUE(Await(sequence.Finished()));
    EXPECT_THAT(trace, ElementsAre("grown", "done"));
}

TEST_F(AnimationTest, ALongFrameStillEndsOnTheFinalValues) {
    Tween::Sequence(box)
        .Append(Tweens::Scale(box, 5, 0.02F))
        .Append(Tweens::Scale(box, 2, 0.02F))
        .Join(Tweens::PunchRotation(box, 15, 0.05F))
        .Join(Tweens::MoveAnchored(box, {50, 0}, 0.02F).SetLoops(2, LoopType::Yoyo))
        .AppendCallback(Note("round"))
        .SetLoops(2);
    // A round lasts 0.07 s: 0.02 for the first scale, then 0.05 for the punch, the longest of the
    // joined parts. The first jump passes the end of the first scale, and the second passes the
    // rest of both rounds in one frame.
    clock->Advance(Seconds(0.03));
    Step();
    clock->Advance(Seconds(1));
    Step();
    EXPECT_EQ(box.Scale(), Vector2(2));
    EXPECT_EQ(box.Rotation(), 0);
    // Two Yoyo loops go out to 50 and come back.
    EXPECT_EQ(box.AnchoredPosition(), Vector2(0));
    EXPECT_THAT(trace, ElementsAre("round", "round"));
}

TEST_F(AnimationTest, ATweenEndsSilentlyWithItsOwnerOrWhenKilled) {
    SceneObject& other = SceneObject::Create("Other");
    const auto orphaned = Tweens::Scale(box, 2, 1).OnComplete(Note("orphaned")).Finished();
    // The sequence belongs to `other` although its part turns `box`, so destroying `box` must not
    // stop it from completing.
    Tween::Sequence(other).Append(Tweens::Rotate(box, 90, 1)).OnComplete(Note("outlives its part"));
    const Tween killed = Tweens::Scale(other, 2, 1).SetLoops(Tween::Forever);
    // An error thrown in a callback is logged, and the remaining tweens go on.
    Tween::DelayedCall(other, 0.1F, [] { throw Error("broken"); });
    RunFor(0.5);

    box.Destroy();
    killed.Kill();
    EXPECT_FALSE(Await(orphaned));
    RunFor(1);
    EXPECT_THAT(trace, ElementsAre("outlives its part"));
    EXPECT_EQ(log.Take("broken"), 1);
    EXPECT_GT(runtime->IdleTime(), Seconds::zero());
}

TEST_F(AnimationTest, ATriggerWaitsUntilATransitionCanUseIt) {
    auto& animator = box.Add<Animator>();
    // The event lies exactly on the end of the state, and must still fire before Idle is entered.
    animator.AddState({.name = "Intro", .duration = 1, .onEnter = {Note("intro")}, .events = {{1, Note("end")}}});
    animator.AddState({.name = "Idle", .onEnter = {Note("idle")}});
    animator.AddState({.name = "Show", .duration = 0.5F, .onEnter = {Note("show")}});
    animator.AddTransition({.from = "Intro", .to = "Idle", .atEnd = true});
    animator.AddTransition({.from = "Idle", .to = "Show", .trigger = "tShow"});
    animator.AddTransition({.from = "Show", .to = "Idle", .atEnd = true});

    // Set when no transition from Intro uses it, the trigger stays pending until Idle is reached.
    // It is then used up, or Show would follow the second Idle too.
    animator.SetTrigger("tShow");
    RunFor(3);
    EXPECT_THAT(trace, ElementsAre("intro", "end", "idle", "show", "idle"));
    EXPECT_GT(runtime->IdleTime(), Seconds::zero());
}

TEST_F(AnimationTest, ForcingTheEntryStateOfANewGraphReportsItOnce) {
    auto& animator = box.Add<Animator>();
    animator.AddState({.name = "Closed", .onEnter = {Note("closed")}});
    // Entering is reported on the next step, not inside Play, and only once although Closed is
    // both the first state and the forced one.
    animator.Play("Closed");
    EXPECT_TRUE(trace.empty());
    Step(3);
    EXPECT_THAT(trace, ElementsAre("closed"));
}

}  // namespace
}  // namespace Vellamir::Engine
