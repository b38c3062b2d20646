/*
 * Screens and popups are swapped, opened and closed through the manager, with taps in between to
 * see whether input gets through. The fixture registers templates under names, creates the event
 * system, initialises the manager and brings up screen A, so each test starts with A open and an
 * empty trace. Traced screens write their states and clicks to that one trace, which makes the
 * order of events comparable as a list. Tasks and handles tell the rest: whether a caller was
 * answered and whether an object still exists.
 */
#include <gmock/gmock.h>

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/LoadingScreen.h"
#include "Common/UI/Screens/MessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Common/UI/Screens/UnlockPopup.h"
#include "Engine/Core/Error.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Mesh3D.h"
#include "Engine/World/MeshHolder.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/Transform3D.h"
#include "Support/InputTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// A screen that is one big button, and notes all that happens to it.
class TracedScreen final : public BaseScreen {
public:
    // The trace is held by reference and outlasts the screen, so notes remain readable after the
    // screen is destroyed.
    TracedScreen(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    void Note(const std::string& what) { trace_.push_back(name_ + " " + what); }

    Task<> InitializeAsync() override {
        // This is not a coroutine, so the error leaves the call itself and not the returned task.
        // It is thrown before the note, so a broken screen leaves no "initialised" behind.
        if (name_ == "Broken") throw Error("Cannot load");
        Note("initialised");
        return BaseScreen::InitializeAsync();
    }

private:
    void OnCurrentStateUpdated() override {
        // The words are in the order of the state's numeric values and must change with them. at()
        // throws on a value past the last. The note comes before the base class reacts, so
        // anything that reaction causes is traced after it.
        Note(std::array{"closed", "opened", "closing", "opening"}.at(static_cast<std::size_t>(CurrentState())));
        BaseScreen::OnCurrentStateUpdated();
    }

    Trace& trace_;
    std::string name_;
};

class UIManagerTest : public Testing::InputTest {
protected:
    // A point that hits the button of a screen but lies outside the frame of a popup.
    static constexpr Vector2 Corner{20, 200};

    UIManagerTest() {
        Resources::AddTemplate("UIManager", UIManagerTemplate);
        Resources::AddTemplate("MessagePopup", MessagePopupTemplate);
        Resources::AddTemplate("UnlockPopup", [](SceneObject& root) {
            root.Add<UnlockPopup>().closeButton = Kit::PopupFrame(root, {.closable = true}).closeButton;
        });
        // The name is copied into the template's function, which runs long after this loop.
        for (const std::string name : {"A", "B", "C", "Broken"}) {
            Resources::AddTemplate(name, [this, name](SceneObject& root) {
                Kit::ScreenFrame(root);
                auto& screen = root.Add<TracedScreen>(trace, name);
                Kit::MakeButton(Kit::Node(root, "Button")).Clicked.Subscribe([&screen] { screen.Note("clicked"); });
            });
        }
        SceneObject::Create("EventSystem").Add<EventSystem>();
        UIManager::Initialize();
        // A is given a second to finish opening, and its own notes are then dropped.
        first = Await(UIManager::SetScreen<TracedScreen>("A"));
        RunFor(1);
        trace.clear();
    }

    Trace trace;
    Handle<TracedScreen> first;
};

TEST_F(UIManagerTest, ASwapRunsInOrderAndIgnoresClicksMeanwhile) {
    // In this mode the next screen is not initialised until the old one is fully closed, which
    // fixes the order expected below.
    first->waitMode = BaseScreen::WaitMode::WAIT_UNTIL_CLOSED;
    UIManager::ScreenClosed().Subscribe([&] { trace.emplace_back("ScreenClosed"); });
    UIManager::ScreenOpened().Subscribe([&] { trace.emplace_back("ScreenOpened"); });

    const auto swap = UIManager::SetScreen<TracedScreen>("B");
    // B is already the current screen, although it has yet to be initialised and A is still there.
    EXPECT_EQ(UIManager::GetScreen<TracedScreen>().Owner().Name(), "B(Clone)");
    // Input is off from the very start of the swap, so none of these five taps may appear in the
    // trace. The one after the swap does.
    for (int tap = 0; tap < 5; ++tap) {
        Tap(Corner);
        EXPECT_FALSE(EventSystem::IsInputEnabled());
    }
    RunFor(1);
    Tap(Corner);

    // "B closed" comes first because B exists, and reports its initial state, before A starts to
    // close.
    EXPECT_THAT(trace, ElementsAre("B closed", "A closing", "A closed", "ScreenClosed", "B initialised", "ScreenOpened",
                                   "B opening", "B opened", "B clicked"));
    EXPECT_FALSE(first);
}

TEST_F(UIManagerTest, SwapsBackToBackEachGiveTheirOwnScreen) {
    // None of the swaps is awaited, so the second and third are asked for while the first is under
    // way. "Missing" has no template and must fail alone, without holding up C.
    const auto second = UIManager::SetScreen<TracedScreen>("B");
    const auto failing = UIManager::SetScreen<TracedScreen>("Missing");
    const auto third = UIManager::SetScreen<TracedScreen>("C");
    std::string secondName;
    // The name is taken at the moment the task completes. By the end C has replaced B, and the
    // screen behind the result is gone.
    second.Then([&] { secondName = second.Result()->Owner().Name(); });
    RunFor(2);

    EXPECT_EQ(secondName, "B(Clone)");
    EXPECT_THROW(failing.Result(), Error);
    EXPECT_EQ(third.Result()->Owner().Name(), "C(Clone)");
    // Just C may be left under the root: neither B nor a remnant of the failed swap.
    EXPECT_EQ(UIManager::Root()->Children().size(), 1U);
    Tap(Corner);
    EXPECT_EQ(trace.back(), "C clicked");
}

TEST_F(UIManagerTest, AScreenThatFailedToInitialiseGivesWayToTheNext) {
    // The failed screen has become neither usable nor permanent: the next swap must clear it away
    // and get input working again.
    EXPECT_THROW(Await(UIManager::SetScreen<TracedScreen>("Broken")), Error);
    RunFor(1);
    EXPECT_EQ(Await(UIManager::SetScreen<TracedScreen>("B"))->Owner().Name(), "B(Clone)");
    RunFor(1);
    EXPECT_EQ(UIManager::Root()->Children().size(), 1U);
    Tap(Corner);
    EXPECT_EQ(trace.back(), "B clicked");
}

TEST_F(UIManagerTest, MisuseIsNamed) {
    const auto fails = [](const char* text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); };
    // A second call is reported in the log and leaves the running manager as it is, so the checks
    // below still find screen A.
    UIManager::Initialize();
    EXPECT_EQ(log.Take("initialize UIManager twice"), 1);
    EXPECT_THAT(UIManager::GetScreen<LoadingScreen>, fails("Screen is not an instance of LoadingScreen"));

    Template("Plain", [](SceneObject& root) {
        // An animator with a single state lacks those that closing needs. The first frame reports
        // it, once.
        root.Add<Animator>().AddState({.name = "Closed"});
        root.Add<BaseScreen>();
    }).Instantiate();
    Step();
    EXPECT_EQ(log.Take("BaseScreen has no Closing state"), 1);

    // From here on the manager is unusable, so this part has to come last. Popups and screens each
    // name their own cause.
    UIManager::Root()->DestroyImmediate();
    EXPECT_THAT([] { UIManager::AddPopup<MessagePopup>(); }, fails("Root canvas has been destroyed"));
    EXPECT_THAT(UIManager::GetScreen<TracedScreen>, fails("Screen is not set"));
    // After a restart the manager has not been initialised, which is a different error from a
    // destroyed root.
    Restart();
    EXPECT_THAT([&] { Await(UIManager::SetScreen<TracedScreen>()); }, fails("Cannot use method SetScreen until"));
}

TEST_F(UIManagerTest, AWorldObjectIsMeasuredThroughTheCameraFromTheMiddleOfTheCanvas) {
    SceneObject& object = SceneObject::Create("Slab");
    Transform3D::Of(object).localPosition = {1, 0, 5};
    Transform3D::Of(object).localScale = {1, 2, 1};
    auto mesh = std::make_shared<Mesh3D>();
    // Two opposite corners suffice to set the bounds. Moved and scaled, they span x 1 to 2, y -2
    // to 2 and z 5 to 10.
    mesh->SetVertices({{0, -1, 0}, {1, 1, 5}});
    object.Add<MeshHolder>().mesh = mesh;
    object.Add<MeshRenderer>();
    // Without a camera there is nothing to measure through, and the answer is an empty rectangle.
    EXPECT_EQ(UIManager::GetSizeOnScreen(object), Rect{});

    // It sees 10 units across the 1920 of the screen at the near face, and 20 at the far one.
    SceneObject::Create("Camera").Add<Camera>().fieldOfView = 90;
    const Rect shown = UIManager::GetSizeOnScreen(object);
    // A unit takes 192 pixels at the near face and 96 at the far one. The left edge is furthest
    // left at the far face, 1 * 96, and the other sides come from the near one: 2 * 192 = 384.
    EXPECT_LT(glm::distance(shown.min, Vector2(96, -384)), 0.01F);
    EXPECT_LT(glm::distance(shown.max, Vector2(384, 384)), 0.01F);
    // A screen has no mesh, so it too gives an empty rectangle.
    EXPECT_EQ(UIManager::GetSizeOnScreen(first->Owner()), Rect{});
}

TEST_F(UIManagerTest, APopupIsModalAndAnswersAsItCloses) {
    int calls = 0;
    const Handle popup = UIManager::AddPopup<MessagePopup>().Init("Hello", "Fine", [&] { ++calls; });
    const auto closed = popup->OpenAndWaitClose();
    RunFor(1);
    // A tap beside the popup neither closes it nor reaches the screen behind, which the empty
    // trace confirms at the end.
    Tap(Corner);
    EXPECT_FALSE(closed.IsCompleted());

    Tap(popup->closeButton->Owner());
    Await(closed);
    // The caller is answered before the closing is over, so the popup still exists here and
    // disappears within the next second.
    EXPECT_TRUE(popup);
    RunFor(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(UIManagerTest, ADirectCloseRemovesAPopupWithoutAnsweringItsCaller) {
    auto& popup = UIManager::AddPopup<MessagePopup>();
    // The handle is needed because the popup is destroyed below, after which the reference may not
    // be used.
    const Handle<MessagePopup> handle(popup);
    const auto closed = popup.OpenAndWaitClose();
    RunFor(1);
    popup.DirectClose();
    RunFor(1);
    EXPECT_FALSE(handle);
    // A direct close gives no answer: the task stays pending for good, so nothing may await it
    // here. The screen gets its clicks back all the same.
    EXPECT_FALSE(closed.IsCompleted());
    Tap(Corner);
    EXPECT_THAT(trace, ElementsAre("A clicked"));
}

TEST_F(UIManagerTest, APopupAddedInsideAStateReportSurvivesItsDirectClose) {
    // The task is created inside the callback, so there is none to hold until that has run.
    std::optional<Task<UnlockPopup::Result>> result;
    auto& earlier = UIManager::AddPopup<MessagePopup>();
    // The second popup joins the list while the first is still reporting its state, so the list
    // grows in the middle of that report. Both must be there afterwards.
    earlier.Open(
        [&] { result = UIManager::AddPopup<UnlockPopup>().OpenAndWaitClose(UnlockPopup::Mode::ViewAndCloseButtons); });
    RunFor(2);
    ASSERT_EQ(UIManager::Popups().size(), 2U);
    // The template sets just a close button, so the mode with two buttons is reduced to the one
    // that can be shown.
    EXPECT_EQ(log.Take("Falling back to OnlyCloseButton"), 1);
    EXPECT_TRUE(UnlockPopup::HasBeenDisplayed("UnlockPopup"));

    Tap(UIManager::Popups().back().As<UnlockPopup>()->closeButton->Owner());
    EXPECT_EQ(Await(result.value()), UnlockPopup::Result::Close);
}

// Each of the three closes is followed by a tap with no wait, and each tap must reach A. A lock
// taken for a swap that does not come would swallow it.
TEST_F(UIManagerTest, ACloseThatNothingFollowsLeavesInputOn) {
    SceneObject& banner = Template("Banner", [](SceneObject& root) {
                              Kit::OpenCloseGraph(root);
                              root.Add<AnimatedUIElement>();
                          }).Instantiate(UIManager::Root());
    Step();
    banner.Get<AnimatedUIElement>()->Close();
    Tap(Corner);

    // Closing and reopening within one frame cancel out: no change of state reaches the trace.
    first->Close();
    first->Open();
    Tap(Corner);

    auto& popup = UIManager::AddPopup<MessagePopup>();
    const auto closed = popup.OpenAndWaitClose();
    // One frame in, the popup is still opening. Closing it now must answer its caller and empty
    // the list without waiting for an animation.
    Step();
    popup.Close();
    Tap(Corner);

    EXPECT_THAT(trace, ElementsAre("A clicked", "A clicked", "A clicked"));
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_TRUE(UIManager::Popups().empty());
}

TEST_F(UIManagerTest, TheLockFindsTheDispatcherOfANewScene) {
    // The dispatcher known from the fixture is destroyed and replaced. The lock has to act on the
    // new one, both when the swap takes it and when it gives it back.
    EventSystem::Current()->Owner().DestroyImmediate();
    SceneObject::Create("EventSystem").Add<EventSystem>();
    UIManager::SetScreen<TracedScreen>("B");
    Step(2);
    EXPECT_FALSE(EventSystem::IsInputEnabled());
    RunFor(1);
    EXPECT_TRUE(EventSystem::IsInputEnabled());
}

}  // namespace
}  // namespace Vellamir::Common
