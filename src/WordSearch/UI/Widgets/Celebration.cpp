/*
 * Attaches celebration effects to objects while a template builds them. Rays and the spring get an
 * `Animator` whose state poses the object from a ratio, while sparkles and confetti are particle
 * effects that start on activation. Each function returns what it made, so the caller can adjust
 * it further. The animated poses refer to their object and must not outlive it.
 */
#include "WordSearch/UI/Widgets/Celebration.h"

#include "Common/UI/Kit/Elements.h"
#include "Engine/Animation/Ease.h"

namespace Vellamir::WordSearch::Celebration {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

SceneObject& Rays(SceneObject& parent, const Kit::Box& box, Color color) {
    SceneObject& rays = Kit::Picture(parent, "Rays", box, "rays", color).Owner();
    // A quarter turn in all, most of it early: after 3 of the 6 seconds the easing gives 0.75, so
    // the rays stand at -67.5 degrees.
    const auto turn = [&rays](float ratio) { rays.SetRotation(-90 * Eased(Ease::OutQuad, ratio)); };
    rays.Add<Animator>().AddState({.name = "Turning", .duration = 6, .animate = turn});
    return rays;
}

ParticleEffect& Sparkles(SceneObject& parent, const Kit::Box& box, Color color) {
    auto& sparkles = Kit::Node(parent, "Sparkles", box).Add<ParticleEffect>();
    sparkles.playOnActivation = true;
    sparkles.duration = 4;
    sparkles.rate = 7;
    sparkles.shape = ParticleEffect::Shape::Disc;
    sparkles.shapeSize = box.size.value();
    sparkles.look = ParticleEffect::Look::Sparkle;
    sparkles.startColor = color;
    sparkles.lifetime = {0.6F, 1.1F};
    sparkles.speed = {10, 50};
    sparkles.size = {30, 64};
    // A sparkle grows from nothing to full size at 40% of its life and shrinks back to nothing, so
    // none pops in or out. With the lifetimes above, the peak comes after 0.24 to 0.44 seconds.
    sparkles.sizeOverLife = Curve({{0, 0}, {0.4F, 1}, {1, 0}});
    return sparkles;
}

ParticleEffect& Confetti(SceneObject& parent, int count) {
    auto& confetti = Kit::Node(parent, "Confetti", Kit::At(Anchor::Center, {}, {})).Add<ParticleEffect>();
    confetti.playOnActivation = true;
    confetti.bursts = {{.time = 0, .count = count}};
    confetti.look = ParticleEffect::Look::Confetti;
    confetti.palette.assign(Style::Highlights.begin(), Style::Highlights.end());
    confetti.direction = {-10, 190};
    confetti.speed = {500, 1500};
    confetti.drag = 2.4F;
    confetti.gravity = 900;
    confetti.lifetime = {1.4F, 2.4F};
    confetti.size = {22, 38};
    confetti.rotation = {0, 360};
    confetti.spin = {-320, 320};
    return confetti;
}

Animator& SpringIn(SceneObject& object, const std::string& trigger) {
    // `OutBack` runs past 1 before it settles, which makes the spring: an eased value of 1.1 gives
    // a scale of 1.1 and a rotation of -2.4 degrees.
    const auto spring = [&object](float ratio) {
        object.SetScale(Eased(Ease::OutBack, ratio));
        object.SetRotation(24 * (1 - Eased(Ease::OutBack, ratio)));
    };
    auto& graph = object.Add<Animator>();
    // With a trigger, this state without an animation is added first, so the object is not posed
    // until the trigger is set. Without one, springing is the only state.
    if (!trigger.empty()) graph.AddState({.name = "Waiting"});
    graph.AddState({.name = "Springing", .duration = 0.6F, .animate = spring});
    if (!trigger.empty()) graph.AddTransition({.to = "Springing", .trigger = trigger});
    return graph;
}

}  // namespace Vellamir::WordSearch::Celebration
