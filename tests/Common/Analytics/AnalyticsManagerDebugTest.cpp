/*
 * Feeds two events to the on-screen analytics log and moves time forward to see when each line
 * leaves and when the canvas goes dark.
 */
#include <gmock/gmock.h>

#include "Common/Analytics/AnalyticsManagerDebug.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Json/Json.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::Not;
using AnalyticsManagerDebugTest = Testing::EngineTest;

TEST_F(AnalyticsManagerDebugTest, LinesGoOneByOneAndTheStripWithTheLast) {
    auto& overlay = SceneObject::Create("Overlay").Add<AnalyticsManagerDebug>();
    overlay.AddEvent("first", {{"mode", "Themes"}, {"level", 7}});
    overlay.AddEvent("second", Json::object());
    // Both lines are added at once but leave in turn: at 5.5 seconds the first still shows, by 6.5
    // it is gone while the canvas stays, and by 7.5 the canvas is off too.
    RunFor(5.5);
    const Label& label = *overlay.Owner().GetInChildren<Label>();
    EXPECT_THAT(label.Text(), HasSubstr(":00, <color=#FF9999>\"first\"</color> - <color=#99FF99>mode</color>:Themes "
                                        "<color=#FFDF99>level</color>:7\n"));

    RunFor(1);
    EXPECT_THAT(label.Text(), Not(HasSubstr("first")));
    EXPECT_TRUE(overlay.Get<Canvas>()->IsEnabled());
    RunFor(1);
    EXPECT_FALSE(overlay.Get<Canvas>()->IsEnabled());
}

}  // namespace
}  // namespace Vellamir::Common
