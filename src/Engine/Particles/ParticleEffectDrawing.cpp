/*
 * Builds the mesh of a particle effect from its living particles. FillMesh works out size and
 * colour from how much of its life each has spent, and places it in the object's local space. With
 * a picture, a particle becomes one quad; without, AddOutline draws one of the shared outlines as
 * a fan with a soft rim. Nothing in the particles changes here.
 */
#include <array>
#include <cmath>
#include <span>

#include "Engine/Particles/ParticleEffect.h"

namespace Vellamir::Engine {
namespace {

/// Radians per second.
constexpr float FlutterRate = 9;

// Outlines at size 1, each seen whole from the origin.

/// Four alike quarters, each from a point on an axis, by a shoulder, to the diagonal and back.
std::array<Vector2, 16> RoundOutline(float axis, float shoulder, float flank, float diagonal) {
    std::array<Vector2, 16> outline{};
    std::array<Vector2, 4> quarter{{{axis, 0}, {shoulder, flank}, {diagonal, diagonal}, {flank, shoulder}}};
    for (std::size_t index = 0; index < outline.size(); ++index) {
        Vector2& point = quarter[index % 4];
        outline[index] = point;
        // Turns the point by 90 degrees for the next round: (0.5, 0) at index 0 comes back as (0,
        // 0.5) at index 4.
        point = Vector2(-point.y, point.x);
    }
    return outline;
}

std::span<const Vector2> OutlineOf(ParticleEffect::Look look) {
    // The outlines are static because the returned span only points at them.
    static const auto Dot = RoundOutline(0.5F, 0.462F, 0.191F, 0.354F);
    static const auto Sparkle = RoundOutline(0.5F, 0.21F, 0.055F, 0.11F);
    static const std::array<Vector2, 4> Strip{{{0.5F, 0.3F}, {-0.5F, 0.3F}, {-0.5F, -0.3F}, {0.5F, -0.3F}}};
    switch (look) {
        case ParticleEffect::Look::Sparkle: return Sparkle;
        case ParticleEffect::Look::Confetti: return Strip;
        case ParticleEffect::Look::Dot: break;
    }
    return Dot;
}

/// A fan with a rim that fades out over `feather`.
void AddOutline(Mesh& mesh, std::span<const Vector2> outline, const Affine& placement, Color color, float feather) {
    const int centre = mesh.AddVertex({.position = placement.origin, .color = color});
    for (const Vector2 point : outline) {
        const Vector2 spoke = placement.Direction(point);
        const float length = glm::length(spoke);
        // The rim reaches `feather` beyond the corner whatever the particle's size. A spoke of
        // length 0 has no direction and gets no rim.
        const Vector2 rim = length > 0 ? spoke * (feather / length) : Vector2{};
        mesh.AddVertex({.position = placement.origin + spoke, .color = color});
        mesh.AddVertex({.position = placement.origin + spoke + rim, .color = color.WithAlpha(0)});
    }
    const int corners = static_cast<int>(outline.size());
    for (int corner = 0; corner < corners; ++corner) {
        // After the centre, each corner has two vertices, the solid one and then the faded one.
        // With four corners, the last solid one is centre + 7, and its neighbour wraps round to
        // centre + 1.
        const int inner = centre + 1 + 2 * corner;
        const int next = centre + 1 + 2 * ((corner + 1) % corners);
        mesh.AddTriangle(centre, inner, next);
        // These two triangles fill the strip between the solid edge and the faded one.
        mesh.AddTriangle(inner, inner + 1, next + 1);
        mesh.AddTriangle(inner, next + 1, next);
    }
}

}  // namespace

void ParticleEffect::FillMesh(Mesh& mesh, const DrawArea& area) const {
    if (particles_.empty()) return;
    // World particles are stored in world coordinates, so the object's own transform has to be
    // undone. Without an inverse, nothing is drawn.
    const auto toLocal = space == Space::World ? Owner().LocalToWorld().Inverse() : Affine{};
    if (!toLocal) return;

    const auto picture = sprite.Resolve();
    Vector2 proportions{1, 1};
    if (picture) {
        // Makes the longer side 1, so a picture of 200 by 100 gives (1, 0.5). The floor of 1
        // prevents a division by zero.
        proportions = picture->size / std::max({picture->size.x, picture->size.y, 1.0F});
        mesh.Use({.id = picture->id}, proportions * size.max * glm::length(toLocal->xAxis));
    }

    for (const Particle& particle : particles_) {
        // Stays below 1, because Age removes a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        const Color color = GetColor() * particle.color * colorOverLife.Evaluate(life);
        Vector2 scale = proportions * particle.size * sizeOverLife.Evaluate(life);
        // A full flutter takes 2 * Pi / 9, about 0.7 s. The cosine is negative for half of it,
        // which flips the strip over.
        if (look == Look::Confetti) scale.y *= std::cos(particle.phase + particle.age * FlutterRate);
        // Tests only x, since a fluttering strip may rightly have a y of 0 or less.
        if (scale.x <= 0) continue;

        const Affine placement = *toLocal * Affine::From(particle.position, particle.rotation, scale);
        if (picture) {
            Quad corners = CornersOf({Vector2(-0.5F), Vector2(0.5F)});
            for (Vector2& corner : corners) corner = placement.Point(corner);
            mesh.AddQuad(corners, color);
        } else {
            AddOutline(mesh, OutlineOf(look), placement, color, area.pixel);
        }
    }
}

}  // namespace Vellamir::Engine
