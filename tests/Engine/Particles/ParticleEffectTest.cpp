/*
 * Runs particle effects on simulated time and checks particle counts, drawn bounds and sampled
 * pixels. Settings are plain fields changed directly on the effect, after which it is started by
 * Play, by activation or by a direct Emit. Stopping only ends emission: particles already born
 * live out their lifetime, and the effect counts as playing until they are gone.
 */
#include "Engine/Core/Random.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Support/InputTest.h"
#include "Support/Screenshot.h"

namespace Vellamir::Engine {
namespace {

class ParticleEffectTest : public Testing::InputTest {
protected:
    /// The box around what is drawn, in the world.
    Rect Drawn() const {
        Mesh mesh;
        effect.FillMesh(mesh, {.rect = object.LocalRect(), .pixel = 0});
        // Starts inside out so that the first vertex sets both corners; with nothing drawn it
        // stays inverted.
        Rect box{Vector2(1e9F), Vector2(-1e9F)};
        for (const Vertex& vertex : mesh.Vertices()) {
            const Vector2 point = object.LocalToWorld().Point(vertex.position);
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return box;
    }

    SceneObject& object = SceneObject::Create("Effect");
    ParticleEffect& effect = object.Add<ParticleEffect>();
};

TEST_F(ParticleEffectTest, BurstsAndRateFollowTheDelayThenAllComesToRest) {
    // A copy of the shared generator, compared at the end to prove that the effect draws no
    // numbers from it.
    Random untouched = Random::Shared();
    effect.startDelay = 0.5F;
    effect.bursts = {{0, 10}, {0.5F, 5}};
    effect.rate = 20.5F;
    effect.lifetime = 2;
    effect.Play();
    RunFor(0.4);
    EXPECT_EQ(effect.ParticleCount(), 0);
    RunFor(1.3);
    // Emission begins at 0.5 s and has ended by now: 10 + 5 from the bursts and 20 whole particles
    // from one second at 20.5. With a lifetime of 2 s none has died yet.
    EXPECT_EQ(effect.ParticleCount(), 35);
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_FALSE(IsAtRest());
    RunFor(2);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(ParticleEffectTest, ALoopRepeatsUpToItsCapUntilStopped) {
    effect.playOnActivation = effect.loop = true;
    effect.duration = 0.2F;
    effect.bursts = {{0, 4}};
    effect.lifetime = 5;
    effect.maxParticles = 14;
    RunFor(0.5);
    // Bursts at 0, 0.2 and 0.4 s give 3 * 4 = 12. The next one would make 16 but is cut at the cap
    // of 14.
    EXPECT_EQ(effect.ParticleCount(), 12);
    RunFor(0.5);
    effect.Stop();
    EXPECT_EQ(effect.ParticleCount(), 14);
    RunFor(5.1);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, AWorldTrailStaysAlongThePathWhateverTheObjectsScale) {
    effect.space = ParticleEffect::Space::World;
    effect.ratePerDistance = 0.1F;
    effect.speed = 0;
    effect.size = 10;
    object.SetWorldPosition({100, 100});
    effect.Play();
    // Lets the effect run once at the starting point, so the jump that follows is measured from
    // there.
    Step();
    object.SetWorldPosition({600, 100});
    object.SetScale(11);
    Step();
    // One particle per 10 units puts the first at 110 and the last at 600; half a size of 5 on
    // either side gives 105 and 605. The object's scale of 11 must not enlarge them.
    EXPECT_NEAR(Drawn().min.x, 105, 1);
    EXPECT_NEAR(Drawn().max.x, 605, 1);
    EXPECT_NEAR(Drawn().Height(), 10, 0.1);
}

TEST_F(ParticleEffectTest, TheShapeTurnsAndGravityPullsDownTheWorld) {
    effect.shape = ParticleEffect::Shape::Box;
    effect.shapeSize = {400, 0};
    effect.shapeRotation = 90;
    effect.speed = 0;
    effect.gravity = 800;
    object.SetRotation(180);
    effect.Emit(200);
    const Rect born = Drawn();
    EXPECT_NEAR(born.Height(), 424, 30);
    EXPECT_NEAR(born.Width(), 24, 1);
    RunFor(0.5);
    // Half of 800 * 0.5 * 0.5 is 100, downwards in the world although the object is upside down.
    EXPECT_NEAR(Drawn().min.y - born.min.y, -100, 12);
}

TEST_F(ParticleEffectTest, EachLookIsDrawnInItsColourOutsideTheObjectsRectangle) {
    const Color red = Color::Hex(0xFF0000);
    effect.palette = {red};
    effect.size = 600;
    effect.Emit(1);
    const Vector2 centre = object.WorldPosition();
    // The point is about 255 from the centre, within the radius of 300.
    EXPECT_TRUE(Testing::Screenshot().Shows(centre + Vector2(180, 180), red));

    effect.look = ParticleEffect::Look::Sparkle;
    const Testing::Screenshot sparkle;
    EXPECT_TRUE(sparkle.Shows(centre + Vector2(0, -200), red));
    // The same particle is redrawn with the new look, which reaches out along the axes but leaves
    // the diagonals empty.
    EXPECT_FALSE(sparkle.Shows(centre + Vector2(180, 180), red));
}

}  // namespace
}  // namespace Vellamir::Engine
