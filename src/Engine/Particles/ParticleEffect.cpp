/*
 * Simulates the particles of an effect: it ages them, then emits new ones. Activation only sets a
 * flag, and the next late frame turns it into Play. From then on each late frame runs Age before
 * RunEmitter, so newborn particles are not moved in the frame of their birth. Bursts, rates and
 * direct calls of Emit all end in EmitAlong, which keeps to the particle limit and draws the
 * random values. While anything plays, the application is kept awake.
 */
#include "Engine/Particles/ParticleEffect.h"

#include <cmath>
#include <utility>

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Random.h"
#include "Engine/Device/Application.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {
namespace {

/// Effects draw from a source of their own, so that the frame rate has no say in the game's luck.
struct EffectRandom {
    // Forks a copy of the shared source, so the shared one does not advance.
    Random source = Random(Random::Shared()).Fork();
};

float Draw(ParticleEffect::Between range) {
    return PerRun<EffectRandom>().source.Range(range.min, range.max);
}

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// A point of the shape at size 1.
Vector2 PointIn(ParticleEffect::Shape shape, Vector2 outwards) {
    switch (shape) {
        // The square root spreads points evenly over the area: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the disc.
        case ParticleEffect::Shape::Disc: return outwards * std::sqrt(Draw({0, 1})) / 2.0F;
        case ParticleEffect::Shape::Ring: return outwards / 2.0F;
        case ParticleEffect::Shape::Box: return {Draw({-0.5F, 0.5F}), Draw({-0.5F, 0.5F})};
        case ParticleEffect::Shape::Point: break;
    }
    return {};
}

}  // namespace

void ParticleEffect::Play() {
    emitting_ = true;
    justActivated_ = false;
    time_ = -startDelay;
    owed_ = 0;
    // Forgets the old position, so a move made since the last play earns no particles.
    lastPosition_.reset();
    Application::KeepAwake();
}

void ParticleEffect::Stop() {
    // Clearing both flags also cancels a play that activation has asked for but no late frame has
    // begun.
    emitting_ = justActivated_ = false;
}

void ParticleEffect::Emit(int count) {
    EmitAlong(count, {});
}

void ParticleEffect::OnActivated() {
    justActivated_ = true;
}

void ParticleEffect::OnDeactivated() {
    Stop();
    Clear();
}

void ParticleEffect::OnLateFrame() {
    if (std::exchange(justActivated_, false) && playOnActivation) Play();
    if (!IsPlaying()) return;
    Age(Time::Delta());
    if (emitting_) RunEmitter(Time::Delta());
    Application::KeepAwake();
}

void ParticleEffect::Age(float seconds) {
    // Local particles live in the object's turned space, so gravity is turned back. With the
    // object at 90 degrees, down is -180 locally, which is left.
    const Vector2 down = Heading(-90 - (space == Space::Local ? Owner().WorldRotation() : 0));
    // Exponential decay makes the drag independent of the frame rate: two steps of 0.01 s keep as
    // much speed as one of 0.02 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::RunEmitter(float seconds) {
    const Vector2 position = WorldPosition();
    // The position is noted even during the start delay, so travel in that time is not counted
    // later.
    const Vector2 travelled = position - std::exchange(lastPosition_, position).value_or(position);
    float from = time_;
    time_ += seconds;
    if (time_ <= 0) return;
    owed_ += ratePerDistance * glm::length(travelled);

    // Each pass covers one cycle. With a looping duration of 1, a frame from 0.9 to 1.2 earns 0.1
    // s of rate, wraps, then earns 0.2 s more.
    while (true) {
        const bool cycleEnds = time_ > duration;
        for (const Burst& burst : bursts) {
            // The start of the span counts and its end does not, so a burst on the border of two
            // frames goes off once.
            if (burst.time >= from && burst.time < time_ && burst.time <= duration) Emit(burst.count);
        }
        owed_ += rate * (std::min(time_, duration) - std::max(from, 0.0F));
        if (!cycleEnds) break;
        // A duration of 0 must not loop: `time_` would never shrink and the loop would not end.
        emitting_ = loop && duration > 0;
        if (!emitting_) break;
        time_ -= duration;
        from = 0;
    }

    const int count = FloorToInt(owed_);
    // With 2.7 owed, 2 are emitted and 0.7 stays. Particles that the limit then holds back are not
    // owed again.
    owed_ -= static_cast<float>(count);
    EmitAlong(count, travelled);
}

void ParticleEffect::EmitAlong(int count, Vector2 travelled) {
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    const bool inWorld = space == Space::World;
    const Affine placement = Affine::From(inWorld ? WorldPosition() : Vector2{},
                                          shapeRotation + (inWorld ? Owner().WorldRotation() : 0), {1, 1});
    // Four particles over 8 units of travel are born 0, 2, 4 and 6 units behind the object.
    const Vector2 step = inWorld ? travelled / static_cast<float>(count) : Vector2{};
    Random& random = PerRun<EffectRandom>().source;

    for (int index = 0; index < count; ++index) {
        const Vector2 outwards = Heading(Draw({0, 360}));
        const Vector2 point = PointIn(shape, outwards) * shapeSize;
        const Vector2 heading = direction ? Heading(Draw(*direction)) : outwards;
        const Color shade =
            palette.empty() ? Color::White() : palette[random.Range(0, static_cast<int>(palette.size()))];
        const Particle particle{.position = placement.Point(point) - step * static_cast<float>(index),
                                .velocity = placement.Direction(heading) * Draw(speed),
                                .age = 0,
                                .lifetime = Draw(lifetime),
                                .size = Draw(size),
                                .rotation = Draw(rotation),
                                .spin = Draw(spin),
                                .phase = Draw({0, 2 * Pi}),
                                .color = startColor * shade};
        // Keeps out lifetimes of 0 or less, since FillMesh divides by the lifetime.
        if (particle.lifetime > 0) particles_.push_back(particle);
    }
    Application::KeepAwake();
}

}  // namespace Vellamir::Engine
