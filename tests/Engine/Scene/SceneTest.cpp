/*
 * Covers object lifetime, coroutines, events, scene changes and rectangle geometry. A probe
 * component writes its lifecycle calls and coroutine wake-ups to a trace owned by the fixture, so
 * most tests compare one ordered list. Destroy takes effect in a later step while DestroyImmediate
 * acts at once, and much of what is checked is what may still run in between or afterwards.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/Waits.h"
#include "Support/EngineTest.h"

namespace Vellamir::Engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe final : public Component {
public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    Event<> Clicked;
    std::string field;

    // Reads a field after the wait, so the probe's memory must outlast its destruction until this
    // task has finished.
    Task<> Wait() {
        co_await WaitSeconds(1);
        trace_.push_back(field + (IsAlive() ? " resumed alive" : " resumed dead"));
    }

    // Has no end of its own; it runs until it is stopped or its object is deactivated or
    // destroyed.
    Routine Tick() {
        for (;;) {
            co_await WaitSeconds(0.5F);
            trace_.push_back("tick");
        }
    }

    Task<> WaitForItself() { co_await never_.GetTask(); }

private:
    void OnCreated() override { trace_.push_back("created " + field); }
    void OnStarted() override { trace_.push_back("started " + field); }
    void OnRemoved() override { trace_.push_back("removed " + field); }

    Trace& trace_;
    // Nothing here completes it, so a task waiting on it could keep its own probe in memory for
    // good unless destruction releases it.
    CompletionSource<> never_{this};
};

class SceneTest : public Testing::EngineTest {
protected:
    // Steps once so that the probe has started, then clears the trace, leaving only what the test
    // itself causes.
    Probe& AddProbe(const std::string& name) {
        Probe& probe = SceneObject::Create(name).Add<Probe>(trace);
        probe.field = name;
        Step();
        trace.clear();
        return probe;
    }

    Trace trace;
};

TEST_F(SceneTest, ATemplateSetsFieldsBeforeCreationAndInactiveObjectsStartLater) {
    const Template pair("Pair", [&](SceneObject& root) {
        root.Add<Probe>(trace).field = "root";
        SceneObject& child = root.AddChild("Child");
        child.Add<Probe>(trace).field = "child";
        child.SetActive(false);
    });
    SceneObject& root = pair.Instantiate();
    EXPECT_EQ(root.Name(), "Pair(Clone)");
    Step();
    // Creation waits until the whole template is built, so the names are already set. The inactive
    // child is created but not started.
    EXPECT_THAT(trace, ElementsAre("created root", "created child", "started root"));

    trace.clear();
    root.Find("Child")->SetActive(true);
    root.Destroy();
    Step();
    // The child was activated before the destruction, so it still gets its start; removal then
    // goes from parent to child.
    EXPECT_THAT(trace, ElementsAre("started child", "removed root", "removed child"));
    EXPECT_EQ(Stage::Current().LiveComponentCount(), 0U);
}

TEST_F(SceneTest, ADestroyedObjectFinishesItsTasksButNotItsRoutinesOrSubscriptions) {
    Event<> event;
    const Handle probe = AddProbe("probe");
    // A weak pointer sees whether the memory is really freed, which is a separate matter from the
    // object being destroyed.
    const std::weak_ptr<Object> memory = probe->weak_from_this();
    probe->Wait();
    probe->Tick();
    probe->WaitForItself();
    event.Subscribe(probe.Get(), [&] { trace.push_back("event"); });

    probe->Owner().Destroy();
    Step();
    event.Raise();
    // The pending task still holds the memory, yet access through the handle already fails.
    EXPECT_THROW(probe->Wait(), MissingObjectError);
    RunFor(2);

    EXPECT_THAT(trace, ElementsAre("removed probe", "probe resumed dead"));
    EXPECT_TRUE(memory.expired());
}

TEST_F(SceneTest, RoutinesEndWhenStoppedOrDeactivated) {
    Probe& probe = AddProbe("probe");
    const Routine stopped = probe.Tick();
    const Routine deactivated = probe.Tick();
    stopped.Stop();
    RunFor(0.6);
    probe.Owner().SetActive(false);
    // Reactivating must not revive the routine: the trace holds the one tick from 0.5 s, although
    // the next two seconds had room for more.
    probe.Owner().SetActive(true);
    RunFor(2);
    EXPECT_THAT(trace, ElementsAre("tick"));
    EXPECT_FALSE(deactivated.IsRunning());
}

TEST_F(SceneTest, AHandlerMayDestroyItsSenderAndUnsubscribeOthers) {
    Probe& sender = AddProbe("sender");
    // Declared ahead of its subscription because the first handler captures it by reference and
    // needs the final value when the event is raised.
    Subscription skipped{};
    sender.Clicked.Subscribe([&] {
        sender.Clicked.Unsubscribe(skipped);
        sender.Owner().DestroyImmediate();
    });
    skipped = sender.Clicked.Subscribe([&] { trace.push_back("skipped"); });
    sender.Clicked.Subscribe([&] { trace.push_back("last"); });
    sender.Clicked.Raise();
    // The event is a member of the probe destroyed in mid-raise, yet the remaining handler runs
    // and the one just unsubscribed does not.
    EXPECT_THAT(trace, ElementsAre("removed sender", "last"));

    auto owned = std::make_unique<Event<int>>();
    // Here the handler frees the event itself, and the next handler must still receive the 7.
    owned->Subscribe([&] { owned.reset(); });
    owned->Subscribe([&](int value) { trace = {std::to_string(value)}; });
    owned->Raise(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

TEST_F(SceneTest, AHeldBackSceneReplacesAllThatIsNotKept) {
    const Handle gone = AddProbe("gone");
    const Handle kept = AddProbe("kept");
    kept->Owner().KeepAcrossScenes();
    const int index = Scenes::Add({"Game", [&](SceneObject& root) { root.AddChild("New").Add<Probe>(trace); }});

    const auto load = Scenes::LoadAsync(index);
    load->allowActivation = false;
    Step(3);
    load->allowActivation = true;
    // Permission alone changes nothing; the old scene lives until the next step, which then
    // removes, creates and starts in that order.
    EXPECT_TRUE(gone);
    Step();

    EXPECT_TRUE(load->loaded.IsCompleted());
    EXPECT_TRUE(kept);
    // The names are empty because the new probe's field is never set. The kept probe leaves no
    // entry, being neither removed nor created again.
    EXPECT_THAT(trace, ElementsAre("removed gone", "created ", "started "));
}

TEST_F(SceneTest, RectanglesFollowAnchorsRotationAndScale) {
    SceneObject& panel = SceneObject::Create("Panel").Stretch({.left = 40, .right = 40, .top = 920});
    SceneObject& badge = panel.AddChild("Badge").Place(Anchor::TopRight, {-10, -10}, {80, 40});
    EXPECT_EQ(panel.Size(), Vector2(1000, 1000));
    // The panel spans 40 to 1040 and 0 to 1000. The badge's top right corner is at (1030, 990),
    // and half its size further in lies (990, 970).
    EXPECT_EQ(badge.WorldPosition(), Vector2(990, 970));

    panel.SetRotation(180);
    // Half a turn about the panel's centre (540, 500) takes (990, 970) to (90, 30).
    EXPECT_TRUE(badge.ContainsWorldPoint({90, 30}));
    badge.SetParent({}, true);
    EXPECT_LT(glm::distance(badge.WorldPosition(), Vector2(90, 30)), 0.01F);

    badge.SetScale(0);
    // At scale zero the rectangle has no area, so it must not contain even its own position.
    EXPECT_FALSE(badge.ContainsWorldPoint(badge.WorldPosition()));
}

}  // namespace
}  // namespace Vellamir::Engine
