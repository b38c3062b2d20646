#include "Engine/Graphics/RoundedRect.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Engine/Core/PerRun.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {
namespace {

constexpr int MaxSegments = 32;

struct Corner {
    /// From the middle of the rectangle.
    Vector2 side;
    /// Where its arc begins, going clockwise.
    Vector2 start;
    float radius = 0;
    int segments = 0;
};

/// Enough to stay within an eighth of a pixel of the true arc.
int SegmentsFor(float radius, float pixel) {
    return radius <= pixel ? 0 : std::min(CeilToInt(1.6F * std::sqrt(radius / pixel)), MaxSegments);
}

void AddArc(Mesh& mesh, const Rect& rect, const Corner& corner, float offset, Color color) {
    const Vector2 tip = rect.Center() + corner.side * (rect.Size() * 0.5F + offset);
    if (corner.segments == 0) {
        mesh.AddVertex({tip, {}, color});
        return;
    }
    const float radius = std::max(corner.radius + offset, 0.0F);
    const Vector2 center = tip - corner.side * radius;
    const float step = Pi / 2 / static_cast<float>(corner.segments);
    const float cosine = std::cos(step);
    const float sine = std::sin(step);
    Vector2 spoke = corner.start * radius;
    for (int point = 0; point <= corner.segments; ++point) {
        mesh.AddVertex({center + spoke, {}, color});
        spoke = {spoke.x * cosine + spoke.y * sine, spoke.y * cosine - spoke.x * sine};
    }
}

}  // namespace

namespace {

/// Solid within the edge and clear beyond it.
std::array<RoundedRect::Contour, 2> FillContours(const RoundedRect& shape, Color color, float pixel) {
    // What is thinner than a pixel cannot get thinner, so it gets fainter.
    const float coverage = Clamp01(std::min(shape.rect.Width(), shape.rect.Height()) / pixel);
    return {{{-pixel / 2, color.WithAlpha(color.a * coverage)}, {pixel / 2, color.WithAlpha(0)}}};
}

}  // namespace

void RoundedRect::AddFill(Mesh& mesh, Color color, float pixel) const {
    AddContours(mesh, FillContours(*this, color, pixel), true, pixel);
}

void RoundedRect::AddFillRim(Mesh& mesh, std::vector<Vertex>& inside, Color color, float pixel) const {
    const auto first = mesh.Vertices().size();
    const auto contours = FillContours(*this, color, pixel);
    AddContours(mesh, contours, false, pixel);
    // Each contour's points follow the last one's.
    const auto inner = mesh.Vertices().subspan(first);
    inside.assign(inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(inner.size() / contours.size()));
}

void RoundedRect::AddBorder(Mesh& mesh, Color color, float width, float pixel) const {
    const float inner = -std::max(width, pixel);
    const Color solid = color.WithAlpha(color.a * Clamp01(width / pixel));
    const Color clear = color.WithAlpha(0);
    const Contour contours[] = {
        {inner - pixel / 2, clear}, {inner + pixel / 2, solid}, {-pixel / 2, solid}, {pixel / 2, clear}};
    AddContours(mesh, contours, false, pixel);
}

namespace {

/// The shapes made in this frame and the last, by all that decides them. A frame mostly makes the shapes of the last
/// one again, so most are copied from here in place of working out their arcs; the others are forgotten.
class ShapeCache {
public:
    struct Shape {
        std::vector<Vertex> vertices;
        /// Counted from the first vertex.
        std::vector<int> indices;
    };

    /// The key of a shape, until the next call.
    std::string_view KeyOf(const RoundedRect& shape, std::span<const RoundedRect::Contour> contours, bool filled,
                           float pixel) {
        key_.clear();
        const auto add = [this](const auto& value) {
            key_.append(reinterpret_cast<const char*>(&value), sizeof value);  // NOLINT(*-reinterpret-cast)
        };
        add(shape.rect);
        add(shape.radii);
        add(filled);
        add(pixel);
        for (const RoundedRect::Contour& contour : contours) {
            add(contour.offset);
            add(contour.color);
        }
        return key_;
    }

    const Shape* Find(std::string_view key) {
        FollowFrames();
        if (const auto found = recent_.find(key); found != recent_.end()) return &found->second;
        const auto found = older_.find(key);
        if (found == older_.end()) return nullptr;
        return &Keep(older_.extract(found)).second;
    }

    /// Stores a shape under the last key made.
    void Add(Shape shape) { Keep(Map::node_type()).second = std::move(shape); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Map = std::unordered_map<std::string, Shape, Hash, std::equal_to<>>;

    /// At most this many of a frame are kept, in case one makes a great many.
    static constexpr std::size_t Capacity = 1024;

    void FollowFrames() {
        const std::uint64_t frame = Time::FrameCount();
        if (frame == frame_) return;
        older_ = frame == frame_ + 1 ? std::exchange(recent_, {}) : Map();
        recent_.clear();
        frame_ = frame;
    }

    Map::value_type& Keep(Map::node_type node) {
        if (recent_.size() >= Capacity) older_ = std::exchange(recent_, {});
        if (node.empty()) return *recent_.try_emplace(key_).first;
        return *recent_.insert(std::move(node)).position;
    }

    std::string key_;
    std::uint64_t frame_ = 0;
    Map recent_;
    Map older_;
};

/// `RoundedRect::AddContours`, worked out anew.
void MakeContours(const RoundedRect& shape, Mesh& mesh, std::span<const RoundedRect::Contour> contours, bool filled,
                  float pixel) {
    const Rect& rect = shape.rect;
    const CornerRadii& radii = shape.radii;
    const float limit = std::min(rect.Width(), rect.Height()) / 2;
    Corner corners[] = {{{1, 1}, {0, 1}, radii.topRight},
                        {{1, -1}, {1, 0}, radii.bottomRight},
                        {{-1, -1}, {0, -1}, radii.bottomLeft},
                        {{-1, 1}, {-1, 0}, radii.topLeft}};
    int count = 0;
    for (Corner& corner : corners) {
        corner.radius = std::clamp(corner.radius, 0.0F, limit);
        corner.segments = SegmentsFor(corner.radius + contours.back().offset, pixel);
        count += corner.segments + 1;
    }

    mesh.Use({});
    const int first = static_cast<int>(mesh.Vertices().size());
    for (const RoundedRect::Contour& contour : contours) {
        for (const Corner& corner : corners) {
            AddArc(mesh, rect, corner, std::max(contour.offset, -limit), contour.color);
        }
    }

    // Level strips and not a fan, whose tall slivers are slow to fill.
    for (int right = first, left = first + count - 1; filled && left - right > 1; ++right, --left) {
        mesh.AddTriangle(right, right + 1, left);
        if (left - right > 2) mesh.AddTriangle(right + 1, left - 1, left);
    }
    for (int ring = 1; ring < std::ssize(contours); ++ring) {
        const int outer = first + ring * count;
        const int inner = outer - count;
        for (int previous = count - 1, point = 0; point < count; previous = point++) {
            mesh.AddTriangle(inner + previous, outer + previous, outer + point);
            mesh.AddTriangle(inner + previous, outer + point, inner + point);
        }
    }
}

}  // namespace

void RoundedRect::AddContours(Mesh& mesh, std::span<const Contour> contours, bool filled, float pixel) const {
    if (rect.IsEmpty() || contours.empty()) return;
    ShapeCache& cache = PerRun<ShapeCache>();
    const std::string_view key = cache.KeyOf(*this, contours, filled, pixel);
    if (const ShapeCache::Shape* shape = cache.Find(key)) {
        mesh.Use({});
        mesh.AddTriangles(shape->vertices, shape->indices);
        return;
    }
    const auto firstVertex = static_cast<std::ptrdiff_t>(mesh.Vertices().size());
    const auto firstIndex = static_cast<std::ptrdiff_t>(mesh.Indices().size());
    MakeContours(*this, mesh, contours, filled, pixel);
    ShapeCache::Shape made{{mesh.Vertices().begin() + firstVertex, mesh.Vertices().end()},
                           {mesh.Indices().begin() + firstIndex, mesh.Indices().end()}};
    for (int& index : made.indices) index -= static_cast<int>(firstVertex);
    cache.Add(std::move(made));
}

}  // namespace Vellamir::Engine
