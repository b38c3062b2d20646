/*
 * Checks the driver on which the journeys rest: its text commands, its report of the buttons and
 * overlays in view, and its two ways to end the game. Execute takes one command and gives one JSON
 * answer, while Serve does the same for a stream until it is told to quit. Two tests lay objects
 * of their own over the game, or move one of its own, and compare the report with what a tap
 * reaches or an overlay hides.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "Common/Saves/SaveManager.h"
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/UIManager.h"
#include "Driver/Commands.h"
#include "Engine/Graphics/Canvas.h"
#include "Support/FakePublisher.h"
#include "WordSearch/Tutorial/TutorialTextBox.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

namespace Kit = Common::Kit;
using Common::SaveManager;
using Engine::Anchor::TopLeft;
using nlohmann::json;
using testing::StartsWith;

using DriverTest = JourneyTest;

TEST_F(DriverTest, AnswersEveryCommandWithOneLineAndSurvivesBadOnes) {
    // Unknown commands, too few or too many arguments, times that are negative, not a number or
    // far too large, and paths that cannot be written. The last is a byte that UTF-8 does not
    // allow, which must not spoil the JSON of the answer.
    for (const char* line : {"dance", "tap 1", "tap 1 2 3", "tap x y", "wait", "wait -1", "wait nan", "skip 1e300",
                             "state now", "screenshot", "screenshot /nowhere/shot.png", "\xff"}) {
        EXPECT_THAT(Execute(driver, line), StartsWith(R"({"ok":false,"error":")")) << line;
    }

    const Engine::UtcTime start = driver.Clock().UtcNow();
    // Covers a Windows line end and a blank line, which gets no answer. Six commands are answered,
    // and the state after quit is not. The clock moves on by 0.5 + 3600 + 86400 = 90000.5 seconds,
    // so time spent minimised counts too.
    std::istringstream commands("wait 0.5\r\n\nminimise\nwait 3600\nrestore\nskip 86400\nquit\nstate\n");
    std::ostringstream answers;
    Serve(driver, commands, answers);

    std::string expected;
    for (int line = 0; line < 6; ++line) expected += "{\"ok\":true}\n";
    EXPECT_EQ(answers.str(), expected);
    EXPECT_NEAR(Engine::Seconds(driver.Clock().UtcNow() - start).count(), 90000.5, 0.05);
    EXPECT_FALSE(driver.IsRunning());
}

TEST_F(DriverTest, ListsExactlyTheButtonsThatATapPresses) {
    // Its services never come up, so the game stays on the loading screen.
    FakePublisher::Install();
    Wait(5);
    Engine::SceneObject& root = Engine::SceneObject::Create("Test").Stretch();
    // Puts the canvas above the game's own, so that the loading screen does not cover the test
    // buttons.
    root.Add<Engine::Canvas>().sortingOrder = 1000;
    std::vector<std::string> pressed;
    const auto add = [&](const std::string& name, float top) -> Engine::Button& {
        // The distance from the top is negated because positions grow upwards here, while tap
        // points count downwards. Free starts at 100, 100 and measures 400 by 120, which puts its
        // middle at 300, 160.
        const auto parts = Kit::PrimaryButton(root, name, {.box = Kit::At(TopLeft, {100, -top}, {400, 120})});
        parts.label.SetText("<s>" + name + "</s>!");
        parts.button.Clicked.Subscribe([&pressed, name] { pressed.push_back(name); });
        return parts.button;
    };
    const auto cover = [&](float top, float width) {
        // The shape catches taps, so it really blocks what lies beneath. At 340 wide it leaves the
        // last 60 of a button free, and the point reported for that button has to lie there and
        // not in the middle.
        Kit::Shape(root, "Cover", Kit::At(TopLeft, {100, -top}, {width, 120}), {}, 0).SetRaycastTarget(true);
    };
    add("Free", 100);
    add("MostlyCovered", 300);
    cover(300, 340);
    add("Covered", 500);
    cover(500, 400);
    add("Off", 700).SetInteractable(false);
    add("Hidden", 900).Owner().SetActive(false);
    add("Outside", 2000);
    driver.Step();

    const json buttons = json::parse(Execute(driver, "state")).at("buttons");
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0], json::parse(R"({"name":"Free","text":"Free!","x":300,"y":160})"));
    // Taps exactly where the report says, which proves the points as well as the list.
    for (const json& button : buttons) Execute(driver, "tap " + button["x"].dump() + ' ' + button["y"].dump());
    EXPECT_THAT(pressed, testing::ElementsAre("Free", "MostlyCovered"));
}

TEST_F(DriverTest, TellsWhatAnOverlayCoversUnlessItPointsAtIt) {
    Start();
    const auto kinds = [&] {
        const json state = json::parse(Execute(driver, "state"));
        std::vector<std::string> found;
        for (const json& overlay : state.at("overlays")) found.push_back(overlay["kind"]);
        return found;
    };
    WaitUntil([&] { return kinds().size() == 2; });
    // The hand lies on the letters that it shows how to drag.
    EXPECT_THAT(kinds(), testing::UnorderedElementsAre("bubble", "hand"));
    EXPECT_THAT(GameState::Overlaps(), testing::IsEmpty());

    auto& screen = Common::UIManager::GetScreen<WordSearch::GameScreen>();
    Engine::SceneObject& bubble =
        *screen.tutorialTextBox->Get<WordSearch::TutorialTextBox>()->description->Owner().Parent();
    // Moved onto the start of the first word, the bubble hides letters that it does not point at.
    // It may cover several, so the check asks for one among them.
    bubble.SetWorldPosition(GameState::Board().value().words.at(0).from.ToWorld());
    const std::string letter(1, GameState::Board().value().rows.front().front());
    EXPECT_THAT(GameState::Overlaps(),
                testing::Contains(testing::AllOf(StartsWith("the bubble \"Drag across"),
                                                 testing::EndsWith("covers \"" + letter + '"'))));
}

TEST_F(DriverTest, QuittingSavesAndBeingKilledDoesNot) {
    SaveManager::SetInt("mark", 1);
    driver.Step();
    driver.Restart(Ending::Quit);
    EXPECT_EQ(SaveManager::GetInt("mark"), 1);

    SaveManager::SetInt("mark", 2);
    driver.Step();
    driver.Restart(Ending::Kill);
    // The 2 was set but not written, so the value saved by the earlier quit comes back.
    EXPECT_EQ(SaveManager::GetInt("mark"), 1);
}

}  // namespace
}  // namespace Vellamir::Testing
