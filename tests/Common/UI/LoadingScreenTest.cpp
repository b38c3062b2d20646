/*
 * Loading steps with named requirements are run on simulated time, and the moment each one starts
 * is written to a map shared by the tests. The screen comes from a template built in code. A test
 * hands it steps, awaits the load and compares the start times with what the requirements allow.
 */
#include <map>

#include <gmock/gmock.h>

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/LoadingScreen.h"
#include "Engine/Core/Error.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Waits.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using testing::HasSubstr;

class LoadingScreenTest : public Testing::EngineTest {
protected:
    static void Build(SceneObject& root) {
        Kit::ScreenFrame(root);
        const Kit::BarParts bar = Kit::Bar(root, "Bar", {});
        auto& built = root.Add<LoadingScreen>();
        built.progressImage = bar.fill;
        built.progressText = bar.label;
    }

    LoadStep Taking(const std::string& id, double seconds, std::vector<std::string> required = {}) {
        // The time is noted when the screen runs the step, not when the step is made, so an id
        // missing from the map means a step that did not start.
        const auto run = [this, id, seconds] {
            startedAt[id] = clock->Elapsed().count();
            return Delay(Seconds(seconds));
        };
        return {id, run, std::move(required)};
    }

    std::map<std::string, double> startedAt;
    LoadingScreen& screen = Template("LoadingScreen", Build).Instantiate<LoadingScreen>();
};

TEST_F(LoadingScreenTest, StepsOverlapAndWaitOnlyForWhatTheyRequire) {
    // "levels" is listed before the step it requires, so the order of the list must not matter: it
    // starts at 2, when "themes" is done.
    Await(screen.Load({Taking("levels", 1, {"themes"}), Taking("themes", 2), Taking("sounds", 2)}));
    EXPECT_EQ(startedAt["sounds"], 0);
    EXPECT_NEAR(startedAt["levels"], 2, 0.05);
    RunFor(0.6);
    EXPECT_EQ(screen.progressText->Text(), "100%");
}

TEST_F(LoadingScreenTest, AnAbsentRequirementFailsTheLoadAfterTenSecondsWhileOthersGoOn) {
    // "slow" is still running when the load fails at 10 seconds, and "late" can start only at 15,
    // well after the failure.
    const auto load = screen.Load({Taking("stuck", 1, {"absent"}), Taking("slow", 15), Taking("late", 1, {"slow"})});
    EXPECT_THAT([&] { Await(load); },
                testing::ThrowsMessage<Error>(HasSubstr("Loading step \"stuck\" stuck on waiting \"absent\"")));
    EXPECT_NEAR(clock->Elapsed().count(), 10, 0.35);

    // The remaining steps must not depend on the screen. The clock goes on to 20, past the start
    // of "late" at 15.
    screen.Owner().Destroy();
    RunFor(10);
    EXPECT_TRUE(startedAt.contains("late"));
    EXPECT_FALSE(startedAt.contains("stuck"));
}

}  // namespace
}  // namespace Vellamir::Common
