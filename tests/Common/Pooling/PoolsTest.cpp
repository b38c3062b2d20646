/*
 * Checks that pools hand objects out in the order they were added, create new ones only when asked
 * to, and cope with pooled objects destroyed behind their back. The fixture's template records
 * each Coin it builds, so a test can tell by index whether it received a pooled object or a fresh
 * one. Where an object is parked is read from its chain of parents in the scene.
 */
#include "Common/Pooling/ScenePoolsManager.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using Pools = ScenePoolsManager;
using Testing::ThrowsWith;

struct Coin final : Engine::Component {};

class PoolsTest : public Testing::EngineTest {
protected:
    PoolsTest() {
        Engine::Resources::AddTemplate(Path, [this](SceneObject& root) { made.emplace_back(root.Add<Coin>()); });
        // Loading the template builds a Coin of its own, so the record is cleared afterwards and
        // made[0] is the first one a test causes.
        ResourcesManager<Coin>::GetOrLoad(Path);
        made.clear();
    }

    // Climbs to the root and joins the names of the ancestors, leaving out the object itself. An
    // object without a parent gives an empty path.
    static std::string Place(const SceneObject& object) {
        const auto parent = object.Parent();
        return parent ? Place(*parent) + "/" + parent->Name() : "";
    }

    static constexpr auto Path = "UI/Coin";
    std::vector<Handle<Coin>> made;
};

TEST_F(PoolsTest, PlainPoolsAreQueuesWithoutRepeats) {
    // The second 3 is ignored as it is already waiting. Taking one removes the 3 from the front
    // and leaves 1, 2.
    for (const int value : {3, 1, 3, 2}) PoolsManager<int>::AddObjectInPool(value);
    EXPECT_EQ(PoolsManager<int>::GetInstance(), 3);
    EXPECT_THAT(PoolsManager<int>::GetAllInstances(), testing::ElementsAre(1, 2));
    EXPECT_THAT([] { PoolsManager<int>::GetInstanceFromCustomPool("Bubbles"); },
                ThrowsWith("Pool \"Bubbles\" is empty"));
}

TEST_F(PoolsTest, ComponentsAreParkedUntilTaken) {
    // Reserving tops the pool up to the count instead of adding to it: 2, then nothing, then 1
    // more makes 3, not 6.
    for (const int count : {2, 1, 3}) Pools::ReserveNComponentInCustomPool<Coin>(count, Path);
    ASSERT_EQ(made.size(), 3U);
    EXPECT_EQ(Place(made[0]->Owner()), "/GlobalPool/Coin/[CustomPool] Coin");

    Coin& coin = Pools::GetComponentInstanceOrInstantiate<Coin>(Path);
    EXPECT_EQ(&coin, made[0].Get());
    EXPECT_TRUE(coin.IsActiveAndEnabled());

    Pools::AddComponentInPool<Coin>(coin);
    EXPECT_EQ(Place(coin.Owner()), "/GlobalPool/Coin/[MainPool]");
    Pools::ClearComponentsCustomPool<Coin>(Path);
    // The cleared objects are destroyed at the end of the frame. The first Coin survives because
    // it was returned to the main pool, not the custom one.
    Step();
    EXPECT_TRUE(made[0] && !made[1] && !made[2]);
}

TEST_F(PoolsTest, DestroyedComponentsAreSkipped) {
    Pools::ReserveNComponentInMainPool<Coin>(2, Path);
    Pools::ReserveNComponentInCustomPool<Coin>(1, Path);
    made[0]->Owner().DestroyImmediate();
    // Destroyed but still present until the frame ends, unlike the first one; the pool has to skip
    // both kinds.
    made[2]->Owner().Destroy();

    EXPECT_EQ(&Pools::GetComponentInstance<Coin>(), made[1].Get());
    EXPECT_THAT([] { Pools::GetComponentInstance<Coin>(); }, ThrowsWith("Pool \"Coin\" is empty"));
    const Coin& fresh = Pools::GetComponentInstanceOrInstantiate<Coin>(Path);
    EXPECT_EQ(&fresh, made.at(3).Get());
    EXPECT_EQ(log.Take("GetComponentInstanceOrInstantiate"), 1);
}

TEST_F(PoolsTest, SceneObjectPoolsRecoverFromLosingTheirRoot) {
    Pools::ReserveNSceneObjectInPool(1, Path);
    // Three levels up from the Coin is GlobalPool itself, which takes the pooled object with it.
    // The manager must notice this, build a replacement and create the root again on the next
    // return.
    made[0]->Owner().Parent()->Parent()->Parent()->DestroyImmediate();

    SceneObject& object = Pools::GetSceneObjectInstanceOrInstantiate(Path, SceneObject::Create("Purse"), false);
    EXPECT_EQ(log.Take("Force instanciation for UI/Coin"), 1);
    EXPECT_EQ(Place(object), "/Purse");
    Pools::AddSceneObjectInCustomPool(object, Path);
    EXPECT_EQ(Place(object), "/GlobalPool/SceneObject/[CustomPool] Coin");
}

}  // namespace
}  // namespace Vellamir::Common
