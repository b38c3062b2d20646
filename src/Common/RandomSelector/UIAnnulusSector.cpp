/*
 * Draws a slice of a ring as a strip of flat segments and tests whether a point falls inside it.
 * Angles are in degrees, and the slice is centred on angleOffset, spreading half of its angle to
 * either side.
 */
#include "Common/RandomSelector/UIAnnulusSector.h"

namespace Vellamir::Common {

using namespace Engine;

Vector2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float AngleBetween(float degrees, float otherDegrees) {
    // The remainder lies between -180 and 180, so 350 and 10 are 20 apart, not 340.
    return std::abs(std::remainder(degrees - otherDegrees, 360.0F));
}

void UIAnnulusSector::FillMesh(Mesh& mesh, const DrawArea& area) const {
    constexpr int MaxSegments = 65535 / 5;
    const float radius = area.rect.Height() / 2;
    // The outer arc length divided by the longest segment allowed, rounded down. Radius 100 and 90
    // degrees give an arc of about 157, so a limit of 10 makes 15 segments. The cap keeps five
    // vertices per segment within 65535. Zero segments draw nothing.
    const int count = maxSegment > 0 ? std::min(FloorToInt(radius * glm::radians(angle) / maxSegment), MaxSegments) : 0;
    if (count < 1) return;
    if (const auto sprite = activeSprite.Resolve()) mesh.Use({sprite->id}, {radius * glm::radians(angle), radius});

    const auto direction = [&](float along) { return DirectionOf(angleOffset + angle * (along - 0.5F)); };
    const auto outer = [&](float along) { return Vertex{direction(along) * radius, {along, 1}, GetColor()}; };
    const auto inner = [&](float along) {
        // A factor of 1 uses the full texture width along the inner edge; 0 narrows it to the
        // middle.
        return Vertex{direction(along) * innerOffset, {0.5F + (along - 0.5F) * uvInnerFactor, 0}, GetColor()};
    };

    for (int segment = 0; segment < count; ++segment) {
        const float from = static_cast<float>(segment) / static_cast<float>(count);
        const float to = static_cast<float>(segment + 1) / static_cast<float>(count);
        // Five vertices per segment, shared by three triangles that meet at the middle of the
        // outer edge, first + 2.
        const int first = mesh.AddVertex(inner(from));
        mesh.AddVertex(outer(from));
        mesh.AddVertex({(outer(from).position + outer(to).position) / 2.0F, {(from + to) / 2, 1}, GetColor()});
        mesh.AddVertex(outer(to));
        mesh.AddVertex(inner(to));
        mesh.AddTriangle(first, first + 4, first + 2);
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 4, first + 3, first + 2);
    }
}

bool UIAnnulusSector::Raycast(Vector2 worldPoint) const {
    const auto point = Owner().WorldToLocal(worldPoint);
    if (!point) return false;
    const float distance = glm::length(*point);
    if (distance > Owner().Size().x / 2 || distance < innerOffset) return false;
    // The centre has no direction, so it counts as a hit without the angle test.
    return distance == 0 || AngleBetween(glm::degrees(std::atan2(point->y, point->x)), angleOffset) <= angle / 2;
}

}  // namespace Vellamir::Common
