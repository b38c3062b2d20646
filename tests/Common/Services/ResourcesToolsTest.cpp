/*
 * Checks how templates, texts and assets are found by path, cached and reported when absent, and
 * how components are copied and searched for by depth. The tests register resources in memory
 * under a path and then fetch them through the helpers, so a path that was not registered stands
 * for a missing file.
 */
#include "Common/Services/ComponentTools.h"
#include "Common/Services/ResourcesManager.h"
#include "Common/Services/ResourcesTools.h"
#include "Common/Services/TransformExtensions.h"
#include "Common/Timing/Stopwatch.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common::ResourcesTools {
namespace {

using Engine::SceneObject;
using Testing::ThrowsWith;
using ResourcesToolsTest = Testing::EngineTest;

struct Widget final : Engine::Component {};

struct Tuning final : Engine::Asset {
    // The missing-asset error below quotes this menu path after "Create/", to show where such an
    // asset is made.
    static constexpr auto CreateMenu = "Game/Tuning";
    int lives = 0;
};

TEST_F(ResourcesToolsTest, ATypesNameIsItsDefaultPath) {
    Engine::Resources::AddTemplate("Widget", [](SceneObject& root) { root.Add<Widget>(); });
    Engine::Resources::AddText("levels", "[1, 2]");

    // With no path given, the type's name, "Widget", is the path.
    Widget& copy = CreateInstanceFromTemplateOrThrow<Widget>();
    EXPECT_TRUE(copy.IsActiveAndEnabled());
    // Each call makes a new copy, whereas the two template getters below must return one and the
    // same component.
    EXPECT_NE(&copy, &CreateInstanceFromTemplateOrThrow<Widget>());
    EXPECT_EQ(Await(GetTemplateComponentOrThrowAsync<Widget>()).Get(), &GetTemplateComponentOrThrow<Widget>());
    // The text was registered as "levels", so the extension is dropped for the lookup.
    EXPECT_THAT(GetJsonArrayOrThrow<int>("levels.json"), testing::ElementsAre(1, 2));
}

TEST_F(ResourcesToolsTest, ErrorsSayWhatToSupply) {
    Engine::Resources::AddTemplate("Bare", [](SceneObject&) {});

    EXPECT_THAT([&] { Await(LoadAndCacheTemplateAsync("A")); }, ThrowsWith("No template object found at path \"A\""));
    // Here the path is found but the component is missing, which has a message of its own.
    EXPECT_THAT([] { CreateInstanceFromTemplateOrThrow<Widget>("Bare"); },
                ThrowsWith("\"Bare\" does not have component of type Widget"));
    EXPECT_THAT([] { GetSOInstanceOrThrow<Tuning>(); }, ThrowsWith("a Tuning instance from \"Create/Game/Tuning\""));
    EXPECT_THAT([] { GetJsonOrThrow<int>("a.json"); }, ThrowsWith("No textasset found at path \"a.json\""));
    EXPECT_THAT([] { ResourcesManager<Widget>::GetOrLoad("Bare"); }, ThrowsWith("Object Widget not found on path"));

    Await(LoadAndCacheTemplateAsync("Bare"));
    // The first load has filled the cache, so this one is complete at once and logs a hint.
    EXPECT_TRUE(LoadAndCacheTemplateAsync("Bare").IsCompleted());
    EXPECT_EQ(log.Take("preload twice"), 1);
}

TEST_F(ResourcesToolsTest, TheManagerCachesUntilCleared) {
    // The second pass registers 5 under the same path but still reads 3, as the first pass left
    // its asset in the cache. After the clearing below, 5 is read.
    for (const int lives : {3, 5}) {
        Engine::Resources::AddAsset<Tuning>("Easy", [lives](Tuning& tuning) { tuning.lives = lives; });
        EXPECT_EQ(ResourcesManager<Tuning>::GetOrLoad("Easy").lives, 3);
    }
    ResourcesManager<>::ClearCache();
    EXPECT_EQ(ResourcesManager<Tuning>::GetOrLoad("Easy").lives, 5);
}

TEST_F(ResourcesToolsTest, ComponentsAreCopiedAndFoundByDepth) {
    Stopwatch& top = Stopwatch::CreateInstance(false);
    top.useUnscaledDeltaTime = true;
    top.SetElapsedSeconds(4);
    // Copies the listed members: a field through its pointer, and the elapsed time through a
    // getter and setter pair.
    Stopwatch& copy = ComponentTools::CopyComponent(
        top, top.Owner().AddChild("Child"), &Stopwatch::useUnscaledDeltaTime,
        ComponentTools::Property{&Stopwatch::ElapsedSeconds, &Stopwatch::SetElapsedSeconds});
    EXPECT_TRUE(copy.useUnscaledDeltaTime);
    EXPECT_EQ(copy.ElapsedSeconds(), 4);

    // Counted from top at 0, the child is at depth 1 and this one at depth 2, so a limit of 1 must
    // leave it out. The result lists the parent before its child.
    copy.Owner().AddChild("Grandchild").Add<Stopwatch>();
    using TransformExtensions::GetComponentsInChildrenNoDeeperThan;
    EXPECT_TRUE(GetComponentsInChildrenNoDeeperThan<Stopwatch>(top, 0, false).empty());
    EXPECT_EQ(GetComponentsInChildrenNoDeeperThan<Stopwatch>(top, 1, true),
              (std::vector<Engine::Handle<Stopwatch>>{top, copy}));
}

}  // namespace
}  // namespace Vellamir::Common::ResourcesTools
