#include <gmock/gmock.h>

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/MessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Common/UI/Screens/UnlockPopup.h"
#include "Engine/Core/Error.h"
#include "Engine/Input/EventSystem.h"
#include "Support/InputTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// A screen that is one big button, and notes all that happens to it.
class TracedScreen final : public BaseScreen {
public:
    TracedScreen(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    void Note(const std::string& what) { trace_.push_back(name_ + " " + what); }

    Task<> InitializeAsync() override {
        Note("initialised");
        return BaseScreen::InitializeAsync();
    }

private:
    void OnCurrentStateUpdated() override {
        Note(std::array{"closed", "opened", "closing", "opening"}.at(static_cast<std::size_t>(CurrentState())));
        BaseScreen::OnCurrentStateUpdated();
    }

    Trace& trace_;
    std::string name_;
};

class UIManagerTest : public Testing::InputTest {
protected:
    static constexpr Vector2 Corner{20, 200};

    UIManagerTest() {
        Resources::AddTemplate("UIManager", UIManagerTemplate);
        Resources::AddTemplate("MessagePopup", MessagePopupTemplate);
        Resources::AddTemplate("UnlockPopup", [](SceneObject& root) {
            root.Add<UnlockPopup>().closeButton = Kit::PopupFrame(root, {.closable = true}).closeButton;
        });
        for (const std::string name : {"A", "B", "C"}) {
            Resources::AddTemplate(name, [this, name](SceneObject& root) {
                Kit::ScreenFrame(root);
                auto& screen = root.Add<TracedScreen>(trace, name);
                Kit::MakeButton(Kit::Node(root, "Button")).Clicked.Subscribe([&screen] { screen.Note("clicked"); });
            });
        }
        SceneObject::Create("EventSystem").Add<EventSystem>();
        UIManager::Initialize();
        first = Await(UIManager::SetScreen<TracedScreen>("A"));
        RunFor(1);
        trace.clear();
    }

    Trace trace;
    Handle<TracedScreen> first;
};

TEST_F(UIManagerTest, ASwapRunsInOrderAndIgnoresClicksMeanwhile) {
    first->waitMode = BaseScreen::WaitMode::WAIT_UNTIL_CLOSED;
    UIManager::ScreenClosed().Subscribe([&] { trace.emplace_back("ScreenClosed"); });
    UIManager::ScreenOpened().Subscribe([&] { trace.emplace_back("ScreenOpened"); });

    const auto swap = UIManager::SetScreen<TracedScreen>("B");
    EXPECT_EQ(UIManager::GetScreen<TracedScreen>().Owner().Name(), "B(Clone)");
    for (int tap = 0; tap < 5; ++tap) {
        Tap(Corner);
        EXPECT_FALSE(EventSystem::IsInputEnabled());
    }
    RunFor(1);
    Tap(Corner);

    EXPECT_THAT(trace, ElementsAre("B closed", "A closing", "A closed", "ScreenClosed", "B initialised", "ScreenOpened",
                                   "B opening", "B opened", "B clicked"));
    EXPECT_FALSE(first);
}

TEST_F(UIManagerTest, SwapsBackToBackEachGiveTheirOwnScreen) {
    const auto second = UIManager::SetScreen<TracedScreen>("B");
    const auto failing = UIManager::SetScreen<TracedScreen>("Missing");
    const auto third = UIManager::SetScreen<TracedScreen>("C");
    std::string secondName;
    second.Then([&] { secondName = second.Result()->Owner().Name(); });
    RunFor(2);

    EXPECT_EQ(secondName, "B(Clone)");
    EXPECT_THROW(failing.Result(), Error);
    EXPECT_EQ(third.Result()->Owner().Name(), "C(Clone)");
    EXPECT_EQ(UIManager::Root()->Children().size(), 1U);
    Tap(Corner);
    EXPECT_EQ(trace.back(), "C clicked");
}

TEST_F(UIManagerTest, APopupIsModalAndAnswersAsItCloses) {
    int calls = 0;
    const Handle popup = UIManager::AddPopup<MessagePopup>().Init("Hello", "Fine", [&] { ++calls; });
    const auto closed = popup->OpenAndWaitClose();
    RunFor(1);
    Tap(Corner);
    EXPECT_FALSE(closed.IsCompleted());

    Tap(popup->closeButton->Owner());
    Await(closed);
    EXPECT_TRUE(popup);
    RunFor(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(UIManagerTest, APopupAddedInsideAStateReportSurvivesItsDirectClose) {
    std::optional<Task<UnlockPopup::Result>> result;
    auto& earlier = UIManager::AddPopup<MessagePopup>();
    earlier.Open(
        [&] { result = UIManager::AddPopup<UnlockPopup>().OpenAndWaitClose(UnlockPopup::Mode::ViewAndCloseButtons); });
    RunFor(2);
    ASSERT_EQ(UIManager::Popups().size(), 2U);
    EXPECT_EQ(log.Take("Falling back to OnlyCloseButton"), 1);
    EXPECT_TRUE(UnlockPopup::HasBeenDisplayed("UnlockPopup"));

    Tap(UIManager::Popups().back().As<UnlockPopup>()->closeButton->Owner());
    EXPECT_EQ(Await(result.value()), UnlockPopup::Result::Close);
}

TEST_F(UIManagerTest, ACloseThatNothingFollowsLeavesInputOn) {
    SceneObject& banner = Template("Banner", [](SceneObject& root) {
                              Kit::OpenCloseGraph(root);
                              root.Add<AnimatedUIElement>();
                          }).Instantiate(UIManager::Root());
    Step();
    banner.Get<AnimatedUIElement>()->Close();
    Tap(Corner);

    first->Close();
    first->Open();
    Tap(Corner);

    auto& popup = UIManager::AddPopup<MessagePopup>();
    const auto closed = popup.OpenAndWaitClose();
    Step();
    popup.Close();
    Tap(Corner);

    EXPECT_THAT(trace, ElementsAre("A clicked", "A clicked", "A clicked"));
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_TRUE(UIManager::Popups().empty());
}

TEST_F(UIManagerTest, TheLockFindsTheDispatcherOfANewScene) {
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
