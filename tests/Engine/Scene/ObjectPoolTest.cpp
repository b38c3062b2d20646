/*
 * Checks that a pool grows when it runs out, takes its objects back under their home parent and
 * never hands out one that has been destroyed.
 */
#include "Engine/Scene/ObjectPool.h"
#include "Support/EngineTest.h"

namespace Vellamir::Engine {
namespace {

using ObjectPoolTest = Testing::EngineTest;

TEST_F(ObjectPoolTest, GrowsTakesBackAndForgetsTheDestroyed) {
    SceneObject& home = SceneObject::Create("Home");
    SceneObject& away = SceneObject::Create("Away");
    ObjectPool pool(Template("Cell", [](SceneObject&) {}), 1, home);

    SceneObject& first = pool.Take(away);
    // The pool starts with one object, already taken, so this call has to make another.
    SceneObject& second = pool.Take();
    EXPECT_TRUE(first.IsActive() && first.IsWithin(away));
    EXPECT_NE(&first, &second);

    pool.ReturnAll();
    EXPECT_FALSE(first.IsActive());
    // Both are home again, including the one that was handed out under another parent.
    EXPECT_EQ(home.Children().size(), 2U);

    first.Destroy();
    EXPECT_EQ(&pool.Take(), &second);
}

}  // namespace
}  // namespace Vellamir::Engine
