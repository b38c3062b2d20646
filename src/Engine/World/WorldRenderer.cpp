/*
 * Draws 3D meshes as flat polygons on the interface's canvas. Project takes vertices to view
 * space, drops faces turned away, sorts the rest from far to near, clips them by depth and
 * projects what is left. There is no depth test here: within a mesh the sorting decides what
 * covers what, and between renderers the draw order does.
 */
#include "Engine/World/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "Engine/Device/Screen.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Mesh3D.h"
#include "Engine/World/Transform3D.h"

namespace Vellamir::Engine {
namespace {

// Added to each draw order, so order 5 sorts at -995.
constexpr int WorldSortingOrder = -1000;

struct Corner {
    Vector3 position{};
    Vector2 uv{};
    Color color;
};

/// A triangle in view space, which gains at most one corner from each clipping plane.
struct Polygon {
    // Three corners, plus one for each of the two planes that Project clips by. A further plane
    // would need more room, or Add throws.
    static constexpr std::size_t MaxCorners = 5;

    std::array<Corner, MaxCorners> corners;
    std::size_t size = 0;

    void Add(const Corner& corner) { corners.at(size++) = corner; }

    /// What lies beyond `depth` when `side` is 1, and before it when `side` is -1.
    Polygon Clipped(float depth, float side) const {
        Polygon kept;
        for (std::size_t index = 0; index < size; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[(index + 1) % size];
            const bool inside = (from.position.z - depth) * side >= 0;
            if (inside) kept.Add(from);
            // An edge that crosses the plane adds the crossing point. Depths 1, 1 and 0 clipped at
            // 0.5 keep two corners and gain two, which makes a quad.
            if (inside == ((to.position.z - depth) * side >= 0)) continue;
            const float ratio = InverseLerp(from.position.z, to.position.z, depth);
            kept.Add({Lerp(from.position, to.position, ratio), Lerp(from.uv, to.uv, ratio),
                      Lerp(from.color, to.color, ratio)});
        }
        return kept;
    }
};

}  // namespace

void WorldRenderer::SetDrawOrder(int order) {
    drawOrder_ = order;
    Owner().GetOrAdd<Canvas>().OverrideSorting(WorldSortingOrder + order);
}

Bounds WorldRenderer::WorldBounds() const {
    const Matrix4 toWorld = Transform3D::LocalToWorld(Owner());
    auto corners = LocalBounds().Corners();
    // Every corner is moved and the box rebuilt, because rotation can make any of them the
    // outermost.
    for (Vector3& corner : corners) corner = TransformPoint(toWorld, corner);
    return Bounds::Around(corners);
}

void WorldRenderer::OnCreated() {
    SetCoversWindow(true);
    SetDrawOrder(drawOrder_);
}

void WorldRenderer::Project(Mesh& target, const Mesh3D& source, const Material& material) const {
    const Camera* eye = (camera ? camera : Camera::Main()).Get();
    if (!eye || !eye->IsActiveAndEnabled()) return;

    const Matrix4 toView = eye->WorldToView() * Transform3D::LocalToWorld(Owner());
    // The two buffers are members shared by successive calls, so each call empties them before
    // filling them.
    inView_.clear();
    for (const Vector3& vertex : source.Vertices()) inView_.push_back(TransformPoint(toView, vertex));

    const std::span<const int> indices = source.Triangles();
    // A mirroring transform reverses the winding, so the facing test has to change sign with it.
    const float mirror = ScaleOf(toView).x < 0 ? -1.0F : 1.0F;
    faces_.clear();
    for (int first = 0; first < std::ssize(indices); first += 3) {
        const Vector3 a = inView_[indices[first]];
        const Vector3 b = inView_[indices[first + 1]];
        const Vector3 c = inView_[indices[first + 2]];
        // Positive when the face looks at the camera. In perspective the line of sight runs from
        // the eye at the origin to a: a normal of (0, 0, -1) at depth 5 gives 5. Faces seen
        // edge-on give 0 and are dropped even when double-sided.
        const float facing = -mirror * glm::dot(glm::cross(b - a, c - a), eye->orthographic ? Axes::Forward : a);
        if (facing > 0 || (facing < 0 && material.doubleSided)) faces_.push_back({first, a.z + b.z + c.z});
    }
    // Farther faces come first so that nearer ones paint over them. The sum of three depths sorts
    // as their mean would, and the index keeps ties in a steady order.
    std::ranges::sort(faces_, {}, [](const Face& face) { return std::tuple(-face.depth, face.firstIndex); });

    const Rect window = Screen::VisibleRect();
    const Color color = material.color * GetColor();
    const bool colored = material.vertexColors && !source.Colors().empty();
    for (const Face& face : faces_) {
        Polygon polygon;
        for (const int index : indices.subspan(face.firstIndex, 3)) {
            polygon.Add({inView_[index], source.Uv().empty() ? Vector2{} : source.Uv()[index],
                         colored ? color * source.Colors()[index] : color});
        }
        // Clipping has to precede projection, which in perspective divides by depth.
        polygon = polygon.Clipped(eye->nearClipPlane, 1).Clipped(eye->farClipPlane, -1);
        if (polygon.size < 3) continue;

        std::array<Vertex, Polygon::MaxCorners> projected;
        for (std::size_t index = 0; index < polygon.size; ++index) {
            const Corner& corner = polygon.corners[index];
            projected[index] = {window.PointAt(eye->ViewToViewport(corner.position)), corner.uv, corner.color};
        }
        // A triangle cut by planes stays convex, as AddConvex needs.
        target.AddConvex(std::span(projected).first(polygon.size));
    }
}

}  // namespace Vellamir::Engine
