/*
 * Turns the placed graphics, in order, into one mesh in window pixels. `Capture` has `Begin` read
 * the window's size, then calls `Add` for each graphic, which fills a mesh in the graphic's own
 * space, adds shadow and shine, cuts holes, projects the result and masks it last. The scratch
 * meshes are shared by all graphics and cleared before each use, so their contents mean nothing
 * from one `Add` to the next.
 */
#include "Engine/Graphics/DrawList.h"

#include <cmath>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/Clipping.h"
#include "Engine/Graphics/CutOut.h"
#include "Engine/Graphics/PlacedGraphic.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Graphics/Shine.h"

namespace Vellamir::Engine {
namespace {

// The weights add up to 1, so greys and white keep their brightness; alpha is untouched.
Color Greyed(Color color, float factor) {
    const float luminance = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    return Lerp(color, Color{luminance, luminance, luminance, color.a}, factor);
}

Rect BoundsOf(std::span<const Vertex> vertices) {
    // Needs at least one vertex. `Add` has already returned when there are no triangles.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

/// Takes one graphic after the other from its own space to the window, in meshes that are reused.
class Composer {
public:
    void Begin() {
        const float scale = Screen::PixelScale();
        // The y axis is negated because world y runs up and window y runs down. In a window of
        // 1080 by 1920, the world's origin lands on pixel (0, 1920).
        worldToPixel_ = {{scale, 0}, {0, -scale}, Screen::WorldToPixel({})};
        window_ = {{}, Screen::PixelSize()};
    }

    void Add(Mesh& list, const PlacedGraphic& placed) {
        const Affine toPixel = worldToPixel_ * placed.toWorld;
        const Vector2 scale(glm::length(toPixel.xAxis), glm::length(toPixel.yAxis));
        const Rect clip = placed.mask ? worldToPixel_.Bounds(*placed.mask) : window_;
        // Written as a negated comparison so that a scale that is not a number is refused too. A
        // flattened graphic must stop here, since the next step divides by its scale.
        if (placed.alpha <= 0 || !(scale.x * scale.y > 1e-8F) || (placed.mask && placed.mask->IsEmpty())) return;

        // One pixel length has to serve both axes, so it comes from their geometric mean: scales
        // of 2 and 8 give 1 / 4.
        DrawArea area{placed.rect, 1 / std::sqrt(scale.x * scale.y)};
        // Keeps the smoothed edge out of sight.
        if (placed.graphic->CoversWindow()) area.rect = area.rect.Grown(Vector2(area.pixel));
        // Most graphics are made at the end of the list, where they stay unless they are masked in part or out of
        // sight. One with holes is made apart with its shadow and shine, since the holes are cut from all of it. One
        // with a shadow or a shine is made apart, and put in the list between them.
        FindHoles(placed);
        const bool apart = !holes_.empty();
        Mesh& mesh = apart ? mesh_ : list;
        // With holes this keeps its default, so the steps below take in all of `mesh_`.
        Mesh::Mark start;
        if (!apart && !HasEffects(placed)) {
            start = list.StartOwnRun();
            placed.graphic->FillMesh(list, area);
        } else {
            mesh_.Clear();
            mesh_.StartOwnRun();
            placed.graphic->FillMesh(mesh_, area);
            if (!apart) {
                // Marked before the shadow is added, so that shadow, graphic and shine are
                // projected together.
                start = list.StartOwnRun();
                if (mesh_.HasTrianglesAfter({})) AddLit(list, placed, area);
            } else if (mesh_.HasTrianglesAfter({})) {
                spare_.Clear();
                AddLit(spare_, placed, area);
                // `AddLit` reads `mesh_` and so must write elsewhere. The swap puts the lit
                // graphic where `CutHoles` expects it and frees `spare_` for the cutting.
                std::swap(mesh_, spare_);
                CutHoles(placed, area);
            }
        }
        if (!mesh.HasTrianglesAfter(start)) {
            mesh.TakeBack(start);
            return;
        }
        Project(mesh, start, placed, toPixel, scale);

        const Rect bounds = BoundsOf(mesh.Vertices().subspan(start.vertices));
        // Bounds of a size that is not finite count as out of sight.
        const bool seen = std::isfinite(bounds.Width() + bounds.Height()) &&
                          !bounds.Intersection(clip).Intersection(window_).IsEmpty();
        // Only a mask that the graphic crosses needs cutting; reaching beyond the window does not.
        const bool clipped = seen && placed.mask && bounds.Intersection(clip) != bounds;
        if (apart) {
            if (clipped) {
                Clipping::Intersect(list, mesh_, Clipping::BoxOf(clip));
            } else if (seen) {
                list.Append(mesh_);
            }
        } else if (clipped) {
            // A mesh cannot be cut into itself, so the graphic is moved out of the list and only
            // its visible part is put back.
            mesh_.Clear();
            mesh_.Append(list, start);
            list.TakeBack(start);
            Clipping::Intersect(list, mesh_, Clipping::BoxOf(clip));
        } else if (!seen) {
            list.TakeBack(start);
        }
    }

private:
    // `shape` is in the child's own space, `box` in that of the graphic; `toGraphic` leads from
    // the first to the second.
    struct Hole {
        RoundedRect shape;
        Affine toGraphic;
        Clipping::Box box;
    };

    // Counts disabled effects as well, which merely takes the longer way: `AddLit` checks whether
    // each is enabled.
    static bool HasEffects(const PlacedGraphic& placed) {
        return placed.object->Peek<Shadow>() || placed.object->Peek<Shine>();
    }

    /// Adds to `into` the graphic made in `mesh_`, with its shadow before it and its shine over it.
    void AddLit(Mesh& into, const PlacedGraphic& placed, const DrawArea& area) const {
        const auto* shadow = placed.object->Peek<Shadow>();
        const auto* shine = placed.object->Peek<Shine>();
        const Mesh::Mark start = into.StartOwnRun();
        if (shadow && shadow->IsEnabled()) shadow->Cast(into, *placed.graphic, mesh_, area);
        // A shadow that added no vertices leaves no run behind.
        if (into.Vertices().size() == start.vertices) into.TakeBack(start);
        into.Append(mesh_);
        if (shine && shine->IsEnabled()) shine->Light(into, mesh_, area.rect);
    }

    void FindHoles(const PlacedGraphic& placed) {
        holes_.clear();
        for (const auto& child : placed.object->Children()) {
            const auto* cutOut = child->Peek<CutOut>();
            if (!cutOut || !cutOut->IsActiveAndEnabled()) continue;
            const Rect rect = child->LocalRect();
            // A graphic that covers the window is made in world space, so its holes must be too.
            const Affine toGraphic = placed.graphic->CoversWindow() ? child->LocalToWorld() : child->LocalToParent();
            // `BoxOf` needs a quad with an area, which an empty or flattened child cannot give.
            if (rect.IsEmpty() || !toGraphic.Inverse()) continue;
            Quad corners = CornersOf(rect);
            for (Vector2& corner : corners) corner = toGraphic.Point(corner);
            holes_.push_back({{rect, CornerRadii::All(cutOut->cornerRadius)}, toGraphic, Clipping::BoxOf(corners)});
        }
    }

    // Works through `spare_`, so `mesh` must be another one.
    void Subtract(Mesh& mesh, const Hole& hole) {
        spare_.Clear();
        Clipping::Subtract(spare_, mesh, hole.box);
        std::swap(mesh, spare_);
    }

    /// Removes each hole that `FindHoles` found, whole, then puts back what lies outside its round corners.
    void CutHoles(const PlacedGraphic& placed, const DrawArea& area) {
        // All holes are cut before any corner is put back, or a later hole's cut would take away
        // corners restored for an earlier one.
        for (const Hole& hole : holes_) Subtract(mesh_, hole);

        const Color color = placed.graphic->GetColor();
        for (const Hole& hole : holes_) {
            const RoundedRect& shape = hole.shape;
            if (shape.radii.topLeft <= 0) continue;
            // Far enough to fill the corner: with a radius of 20 the rectangle's corner is about
            // 8.3 from the arc, and the rim reaches 10 and a pixel more.
            const float reach = std::min(shape.radii.topLeft, shape.rect.Width()) / 2 + area.pixel;
            const RoundedRect::Contour rim[] = {
                {-area.pixel / 2, color.WithAlpha(0)}, {area.pixel / 2, color}, {reach, color}};
            spare_.Clear();
            shape.AddContours(spare_, rim, false, area.pixel);
            // Moved before clipping, since `hole.box` is in the graphic's space.
            for (Vertex& vertex : spare_.Vertices()) vertex.position = hole.toGraphic.Point(vertex.position);
            corners_.Clear();
            Clipping::Intersect(corners_, spare_, hole.box);
            for (const Hole& other : holes_) {
                // Where holes overlap, a corner of one must not fill in part of another.
                if (&other != &hole) Subtract(corners_, other);
            }
            mesh_.Append(corners_);
        }
    }

    /// What was added to `mesh` after `start`.
    static void Project(Mesh& mesh, const Mesh::Mark& start, const PlacedGraphic& placed, const Affine& toPixel,
                        Vector2 scale) {
        const Color tint = placed.graphic->Tint() * Color::White().WithAlpha(placed.alpha);
        for (Vertex& vertex : mesh.Vertices().subspan(start.vertices)) {
            vertex.position = toPixel.Point(vertex.position);
            vertex.color = vertex.color * tint;
            if (placed.grey > 0) vertex.color = Greyed(vertex.color, placed.grey);
        }
        const auto grey = static_cast<std::uint8_t>(std::lround(placed.grey * Picture::FullyGrey));
        for (Mesh::Run& run : mesh.Runs().subspan(start.runs)) {
            // Kept in step with the vertices, which are now in window pixels.
            run.pictureSize *= scale;
            if (!run.picture.silhouette) run.picture.grey = grey;
        }
    }

    Affine worldToPixel_;
    Rect window_;
    Mesh mesh_;
    Mesh spare_;
    Mesh corners_;
    std::vector<Hole> holes_;
};

}  // namespace

void DrawList::Capture() {
    pixelSize = Screen::PixelSize();
    mesh.Clear();
    Composer& composer = PerRun<Composer>();
    composer.Begin();
    for (const PlacedGraphic& placed : PlacedGraphic::All()) Guarded([&] { composer.Add(mesh, placed); });
}

}  // namespace Vellamir::Engine
