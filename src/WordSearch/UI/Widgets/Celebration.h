#pragma once

#include <string>

#include "Common/UI/Kit/Box.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Color.h"
#include "Engine/Particles/ParticleEffect.h"

/// What a template puts around a prize. Each plays when its object first becomes active, and then comes to rest.
namespace Vellamir::WordSearch::Celebration {

/// Rays that turn, and slow to a stop.
Engine::SceneObject& Rays(Engine::SceneObject& parent, const Common::Kit::Box& box, Engine::Color color);
/// A few seconds of twinkling, anywhere in the disc that fits `box`, which has a size.
Engine::ParticleEffect& Sparkles(Engine::SceneObject& parent, const Common::Kit::Box& box, Engine::Color color);
/// One burst from the middle of `parent`.
Engine::ParticleEffect& Confetti(Engine::SceneObject& parent, int count);
/// Makes `object` spring up from nothing: at once or, when there is a `trigger`, each time that is set.
Engine::Animator& SpringIn(Engine::SceneObject& object, const std::string& trigger = {});

}  // namespace Vellamir::WordSearch::Celebration
