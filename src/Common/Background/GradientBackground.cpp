/*
 * Draws a gradient as a wavy mesh that hangs near a camera's far plane and covers its view.
 * Generate turns the gradient or palette into padded keys, shapes a plane or circle from them,
 * colours the vertices and gives the mesh to the holder. UpdateTransform separately fits that
 * mesh, about one unit across, to the camera. Blends colour each row or ring and let the colours
 * run between; fixed gradients paint whole bands.
 */
#include "Common/Background/GradientBackground.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/Colors/ColorPalette.h"
#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Meshes/Circle.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Meshes/Plane.h"
#include "Common/Math/Geometry/Sampling.h"
#include "Engine/Core/Error.h"
#include "Engine/Math/PerlinNoise.h"
#include "Engine/World/Camera.h"
#include "Engine/World/MeshHolder.h"
#include "Engine/World/Transform3D.h"

namespace Vellamir::Common {
namespace {

using Engine::Color;
using Engine::Transform3D;
using Engine::Vector2;
using Engine::Vector3;
namespace Axes = Engine::Axes;

// The gap left between the mesh's base and the far plane, so that the base is not clipped.
constexpr float FarPlaneMargin = 0.001F;

/// Hardens a mesh whose triangles come in bands of equal size, and gives each band one colour.
void PaintBands(MeshDefinition& mesh, std::span<const Color> bands) {
    MeshTools::HardenEdge(mesh);
    const std::size_t bandSize = mesh.NVertex() / bands.size();
    // Drops the colours set while shaping. With 24 vertices and 4 bands, each band then takes 6
    // entries in a row, so bands must be listed in the mesh's order.
    mesh.colors.clear();
    for (const Color color : bands) mesh.colors.insert(mesh.colors.end(), bandSize, color);
}

}  // namespace

void GradientBackground::OnCreated() {
    // Needed before Generate, because Show writes through it.
    meshHolder_ = Get<Engine::MeshHolder>();
    Generate();
    UpdateTransform();
}

void GradientBackground::OnActivated() {
    if (colorPalette) colorPalette->OnChanged.Subscribe(this, &GradientBackground::ColorPalette_OnChanged);
}

void GradientBackground::OnDeactivated() {
    if (colorPalette) colorPalette->OnChanged.Unsubscribe(this);
}

// Repeats the first and last colours at times 0 and 1, so that the mesh reaches both ends: colours
// A, B, C give keys A, A, B, C, C. Palette mode without a palette throws just as an empty palette
// does.
std::vector<GradientBackground::ColorKey> GradientBackground::GenerateColorKeys() const {
    std::vector<ColorKey> keys;
    if (!UseColorPalette()) {
        keys = gradient.Keys();
    } else if (colorPalette) {
        for (int index = 0; index < colorPalette->NColor(); ++index) {
            keys.push_back({RatioAround(index, colorPalette->NColor()), colorPalette->GetColor(index)});
        }
    }
    if (keys.empty()) throw Engine::InvalidOperationError("The gradient has no colour");

    // Swaps colours but leaves times: A at 0.2 and B at 0.7 become B at 0.2 and A at 0.7. The end
    // keys come afterwards, so they repeat the swapped colours.
    for (std::size_t index = 0; ReverseGradient() && index < keys.size() / 2; ++index) {
        std::swap(keys[index].color, keys[keys.size() - 1 - index].color);
    }
    keys.insert(keys.begin(), {0, keys.front().color});
    keys.push_back({1, keys.back().color});
    return keys;
}

void GradientBackground::Generate() {
    const std::vector<ColorKey> keys = GenerateColorKeys();
    switch (settings_.gradientType) {
        case GradientType::LINEAR:
            return IsFixed() ? GenerateLinearFixedGradient(keys) : GenerateLinearBlendGradient(keys);
        case GradientType::RADIAL:
            return IsFixed() ? GenerateRadialFixedGradient(keys) : GenerateRadialBlendGradient(keys);
    }
}

void GradientBackground::GenerateLinearBlendGradient(Keys keys) {
    Plane plane = WavyPlane(keys);
    Show(plane);
}

void GradientBackground::GenerateLinearFixedGradient(Keys keys) {
    Plane plane = WavyPlane(keys);
    std::vector<Color> bands;
    // Bands lie between rows, so five keys make four bands.
    for (int band = 0; band + 1 < std::ssize(keys); ++band) bands.push_back(BandColor(keys, band));
    PaintBands(plane, bands);
    Show(plane);
}

void GradientBackground::GenerateRadialBlendGradient(Keys keys) {
    Circle circle = WavyCircle(keys, 0);
    Show(circle);
}

void GradientBackground::GenerateRadialFixedGradient(Keys keys) {
    Circle circle = WavyCircle(keys, distanceCoeff);
    std::vector<Color> bands;
    // Band 0 is the disc at the centre, so the loop starts at 1. Keys A, A, B, C, C give B, C, C,
    // and then A for the centre.
    for (int band = 1; band + 1 < std::ssize(keys); ++band) bands.push_back(BandColor(keys, band));
    bands.push_back(keys.front().color);  // A circle's centre comes last.
    PaintBands(circle, bands);
    Show(circle);
}

// In both shapes, later boundaries are lifted towards the camera, so that they win where waves make bands overlap.

Plane GradientBackground::WavyPlane(Keys keys) const {
    const int nRow = static_cast<int>(keys.size());
    const int nColumn = settings_.nPlaneDivision;
    Plane plane(nRow, nColumn);
    // A copy, which must be set back once edited. Colours are appended in the same order as the
    // vertex index, so that each meets its own vertex.
    std::vector<Vector3> vertices = plane.Vertices();
    for (int row = 0; row < nRow; ++row) {
        for (int column = 0; column < nColumn; ++column) {
            Vector3& vertex = vertices[row * nColumn + column];
            vertex.y = RatioAlong(row, nRow);
            // Centres the plane: without waves, time 0 lies at -0.5 and time 1 at 0.5.
            vertex.z = (keys[row].time - 0.5F) * Displacement(row, nRow, RatioAlong(column, nColumn), distanceCoeff);
            plane.colors.push_back(keys[row].color);
        }
    }
    plane.SetVertices(std::move(vertices));
    return plane;
}

Circle GradientBackground::WavyCircle(Keys keys, float reach) const {
    // The centre takes key 0 and ring r takes key r + 1, so five keys make four rings.
    const int nRing = static_cast<int>(keys.size()) - 1;
    const int nSpoke = settings_.nCircleDivision;
    Circle circle(nSpoke, nRing, 0);
    std::vector<Vector3> vertices = circle.Vertices();
    circle.colors.push_back(keys.front().color);
    for (int spoke = 0; spoke < nSpoke; ++spoke) {
        for (int ring = 0; ring < nRing; ++ring) {
            const ColorKey& key = keys[ring + 1];
            const float radius = 0.5F * key.time * Displacement(ring, nRing, RatioAlong(spoke, nSpoke), reach);
            // Vertex 0 is the centre; the rest run spoke by spoke, inner ring first. With four
            // rings, spoke 2 and ring 1 give 1 + 8 + 1 = 10.
            Vector3& vertex = vertices[1 + spoke * nRing + ring];
            vertex = glm::normalize(vertex) * radius + Axes::Up * RatioAlong(ring, nRing);
            circle.colors.push_back(key.color);
        }
    }
    circle.SetVertices(std::move(vertices));
    return circle;
}

// Gives the factor by which a boundary point moves out or in; 1 leaves it in place. At reach 0 the
// amplitude goes from 1 - offset to offset as `along` goes from 0 to 1; at reach 1 it is 1 -
// offset throughout. With offset 0.1 and reach 1, noise 0.5 and strength 0.2 give 1.09.
float GradientBackground::Displacement(int line, int nLine, float across, float reach) const {
    const float along = RatioAlong(line, nLine);
    const float agitation = glm::smoothstep(0.0F, 1.0F, Engine::Lerp(1 - along, 1.0F, reach));
    const float amplitude = std::lerp(offset, 1 - offset, agitation);
    // Spaces the lines' noise rows by the wave count: seed 10, nWave 3 and a product of 2 read row
    // 16. Saturation keeps large settings from overflowing.
    const int noiseRow = Engine::SaturatingAdd(
        seed, Engine::SaturatingMultiply(nWave, Engine::ToInt(along * static_cast<float>(nLine))));
    const float noise = Engine::PerlinNoise(across * static_cast<float>(nWave), static_cast<float>(noiseRow));
    return 1 + amplitude * noise * strength;
}

Color GradientBackground::BandColor(Keys keys, int band) const {
    // Makes the reversed bands mirror the plain ones. Keys A, A, B, C, C give A, B, C, C; their
    // reversal C, C, B, A, A gives C, C, B, A.
    return keys[ReverseGradient() ? band : band + 1].color;
}

void GradientBackground::Show(MeshDefinition& mesh) {
    meshHolder_->mesh = mesh.GenerateMesh(false, true);
}

void GradientBackground::UpdateTransform() {
    switch (settings_.gradientType) {
        case GradientType::LINEAR: return UpdateLinearTransform();
        case GradientType::RADIAL: return UpdateRadialTransform();
    }
}

void GradientBackground::UpdateLinearTransform() {
    UpdatePositionAndRotation();
    // The box around the view, once that is turned by the angle.
    const Vector2 view = ViewSize();
    const Vector2 turn = glm::abs(OnUnitCircle(0, Angle()));
    // For a 16 by 9 view, a turn of (1, 0) keeps 16 by 9, and a quarter turn, (0, 1), gives 9 by
    // 16. Angles between need more than the view's own size.
    Transform3D::Of(Owner()).localScale = {view.x * turn.x + view.y * turn.y, 1, view.x * turn.y + view.y * turn.x};
}

void GradientBackground::UpdateRadialTransform() {
    UpdatePositionAndRotation();
    // The view's corners must be covered between two spokes too.
    const int nSpoke = RequireAtLeast(NCircleDivision(), 3, "The number of spokes");
    // Between spokes the rim is a straight edge, nearer to the centre than the spokes' ends. A 4
    // by 3 view has a diagonal of 5; if the height is 0.5, the diameter becomes 10.
    const float diameter = glm::length(ViewSize()) / Circle::GetTriHeightFromRadius(1, nSpoke);
    Transform3D::Of(Owner()).localScale = {diameter, 1, diameter};
}

void GradientBackground::UpdatePositionAndRotation() {
    const Transform3D& eye = Transform3D::Of(camera->Owner());
    Transform3D& own = Transform3D::Of(Owner());
    own.SetPosition(eye.Position() + eye.Forward() * (camera->farClipPlane - FarPlaneMargin));
    // Applied from the right: the flat mesh turns by the angle about its own up axis, is tipped
    // upright, and then follows the camera. In another order the angle would turn it out of the
    // view's plane.
    own.SetRotation(Engine::LookRotation(eye.Forward(), -eye.Up()) * Engine::Turn(-90, Axes::Right) *
                    Engine::Turn(Angle(), Axes::Up));
}

Vector2 GradientBackground::ViewSize() const {
    // Measured at the far plane, where the mesh hangs: a height of 9 and an aspect of 16/9 give 16
    // by 9.
    const float height = camera->FrustumHeight(camera->farClipPlane);
    return {height * camera->Aspect(), height};
}

}  // namespace Vellamir::Common
