#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Gradient.h"

namespace Vellamir::Engine {

/// Sparkles, trails and confetti, born around its object's pivot. Times are in scaled seconds and angles in degrees,
/// anticlockwise from the right. The graphic's own colour multiplies that of every particle.
class ParticleEffect final : public Graphic {
public:
    /// A value that each particle draws for itself: `{0.4F, 0.8F}`, or one number.
    struct Between {
        constexpr Between(float value = 0) : min(value), max(value) {}
        constexpr Between(float low, float high) : min(low), max(high) {}

        float min;
        float max;
    };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    /// Where in `shapeSize` a particle is born.
    enum class Shape { Point, Disc, Ring, Box };
    /// What is drawn when there is no sprite. Confetti is a strip that flutters.
    enum class Look { Dot, Sparkle, Confetti };
    /// In `World`, particles stay behind when the object moves, and take no scale from it.
    enum class Space { Local, World };

    // Emission

    /// Plays each time it becomes active, from its first frame on.
    bool playOnActivation = false;
    float startDelay = 0;
    float duration = 1;
    bool loop = false;
    std::vector<Burst> bursts;
    /// Particles per second, and per unit that the object travels; both are spread along its path.
    float rate = 0;
    float ratePerDistance = 0;
    int maxParticles = 600;

    Shape shape = Shape::Point;
    /// Its full width and height.
    Vector2 shapeSize{};
    /// Turns the shape and `direction`.
    float shapeRotation = 0;
    Space space = Space::Local;

    // A particle

    Between lifetime = 1;
    Between speed = 200;
    /// When absent: away from the middle of a disc or a ring, any way from a point or a box.
    std::optional<Between> direction;
    /// Downwards in the world, in units per second squared.
    float gravity = 0;
    /// Slows it: 1 halves its speed in about 0.7 s.
    float drag = 0;
    Between size = 24;
    Between rotation = 0;
    /// Degrees per second.
    Between spin = 0;
    Color startColor;
    /// When not empty, each particle multiplies `startColor` by one of these.
    std::vector<Color> palette;
    /// These multiply over 0..1 of its life. By default it keeps its size and fades out towards the end.
    Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
    Gradient colorOverLife{{{0.6F, Color::White()}, {1, Color::White().WithAlpha(0)}}};
    Sprite sprite;
    Look look = Look::Dot;

    /// Emits from the beginning; particles that are alive go on.
    void Play();
    /// Stops emitting; particles that are alive live out their time.
    void Stop();
    /// Removes every particle.
    void Clear() { particles_.clear(); }
    /// Adds particles now, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void FillMesh(Mesh& mesh, const DrawArea& area) const override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        /// Where in its flutter it starts, in radians.
        float phase;
        Color color;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

    void Age(float seconds);
    void RunEmitter(float seconds);
    /// Spreads them over the way that the object has come in this frame.
    void EmitAlong(int count, Vector2 travelled);

    std::vector<Particle> particles_;
    /// Since the start of this cycle; negative during the start delay.
    float time_ = 0;
    /// The fraction of a particle that the rates have earned and not yet emitted.
    float owed_ = 0;
    std::optional<Vector2> lastPosition_;
    bool emitting_ = false;
    bool justActivated_ = false;
};

}  // namespace Vellamir::Engine
