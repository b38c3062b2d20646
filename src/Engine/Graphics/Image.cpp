/*
 * Turns a picture or a plain shape into triangles. `FillMesh` works out the rectangle to draw, and
 * `AddWhole` lays down the body, its gradient and its outline. A partly filled image other than a
 * plain bar is first built whole in a scratch mesh and then cut by `AddFilledPart`. Tiled, sliced
 * and rounded pictures are cut into cells, and that result is kept until one of the inputs in its
 * key differs. The sprite is looked up on first use, and again after `SetSprite` has changed it.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Clipping.h"

namespace Vellamir::Engine {
namespace {

/// Tiles are enlarged rather than exceed this many along a side.
constexpr float MaxTiles = 64;

// Working meshes that are used again, so each is cleared before it is filled. They cannot share
// storage: `column` is cut out of `outline`, and `half` out of `whole`.
struct Scratch {
    Mesh outline;
    std::vector<Vertex> inside;
    Mesh column;
    Mesh whole;
    Mesh half;
};

Mesh& Cleared(Mesh& mesh) {
    mesh.Clear();
    return mesh;
}

/// How one axis of a picture is laid over one axis of a rectangle, in cells.
struct Cells {
    struct Cell {
        float from, to, uvFrom, uvTo;

        float Uv(float position) const { return Lerp(uvFrom, uvTo, InverseLerp(from, to, position)); }
    };

    // The picture is as long as the rectangle, so `Count` comes to ceil(1 - 0.001) = 1.
    static Cells Whole(float from, float to) { return {from, to, to - from}; }
    // A tile of 10 along a side of 1000 would need 100 cells; it is enlarged to 1000 / 64 = 15.625
    // instead.
    static Cells Tiled(float from, float to, float tile) { return {from, to, std::max(tile, (to - from) / MaxTiles)}; }
    /// The borders are ratios of `picture`, and shrink when they do not both fit.
    static Cells Sliced(float from, float to, float picture, float low, float high) {
        // Borders of 0.3 and 0.2 of a picture 100 long need 50. In a rectangle 40 long the picture
        // shrinks to 100 * 40 / 50 = 80, the borders become 24 and 16, and the middle has no
        // length left.
        const float borders = (low + high) * picture;
        return {from, to, borders > to - from ? picture * (to - from) / borders : picture, true, low, high};
    }

    // The small allowance keeps rounding from adding a sliver: 300.01 / 100 gives 3 tiles, not 4.
    // A length of 250 also gives 3, the last of which reaches past the rectangle and is cut by the
    // shape.
    int Count() const { return sliced ? 3 : std::max(CeilToInt((to - from) / picture - 0.001F), 1); }

    Cell operator[](int index) const {
        if (!sliced) {
            const float start = from + picture * static_cast<float>(index);
            // The end is computed just as the next cell's start is, so that neighbours meet
            // exactly.
            return {start, from + picture * static_cast<float>(index + 1), 0, 1};
        }
        // A picture 100 long with borders 0.2 and 0.3, over 0 to 200, has its edges at 0, 20, 170
        // and 200 and its uvs at 0, 0.2, 0.7 and 1. Only the middle stretches.
        const float edges[] = {from, from + low * picture, to - high * picture, to};
        const float uvs[] = {0, low, 1 - high, 1};
        return {edges[index], edges[index + 1], uvs[index], uvs[index + 1]};
    }

    /// The outermost cells also take the smoothed edge, which reaches beyond the rectangle.
    std::array<Clipping::HalfPlane, 2> Bounds(int index, Vector2 axis) const {
        constexpr float Endless = std::numeric_limits<float>::max();
        const Cell cell = (*this)[index];
        // The second half-plane is the upper limit with both sides negated: -x >= -to means x <=
        // to.
        return {{{axis, index == 0 ? -Endless : cell.from}, {-axis, index + 1 == Count() ? -Endless : -cell.to}}};
    }

    float from = 0;
    float to = 0;
    /// The length of the whole picture.
    float picture = 0;
    bool sliced = false;
    float low = 0;
    float high = 0;
};

/// The solid inside of the shape is cut as one polygon: the long strips that would fill it each cross every cell.
void AddCells(Mesh& mesh, const RoundedRect& shape, Color color, float pixel, const Mesh::Run& look,
              const Cells& columns, const Cells& rows) {
    Scratch& scratch = PerRun<Scratch>();
    Mesh& rim = Cleared(scratch.outline);
    shape.AddFillRim(rim, scratch.inside, color, pixel);
    // The picture is handed to none of the later calls; it reaches the result through this run
    // alone, so it must be set before the cutting starts.
    rim.Runs().front() = look;
    for (int x = 0; x < columns.Count(); ++x) {
        const auto across = columns.Bounds(x, {1, 0});
        // Cutting the rim to its column once leaves less to cut for each row.
        Mesh& column = Cleared(scratch.column);
        Clipping::Intersect(column, rim, across);
        for (int y = 0; y < rows.Count(); ++y) {
            const auto up = rows.Bounds(y, {0, 1});
            // Marks where this cell's vertices begin. Cells do not share vertices, because the uv
            // at a common edge differs: 1 for one tile and 0 for the next.
            const std::size_t first = mesh.Vertices().size();
            Clipping::Intersect(mesh, column, up);
            Clipping::IntersectConvex(mesh, scratch.inside, std::array{across[0], across[1], up[0], up[1]});
            const Cells::Cell cellAcross = columns[x];
            const Cells::Cell cellUp = rows[y];
            for (Vertex& vertex : mesh.Vertices().subspan(first)) {
                vertex.uv = {cellAcross.Uv(vertex.position.x), cellUp.Uv(vertex.position.y)};
            }
        }
    }
}

}  // namespace

// Setting the same sprite again keeps the earlier lookup. A new one can change the natural size,
// which `PreferredSize` reports, so the layout has to be redone.
void Image::SetSprite(Sprite sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    lookedUp_ = false;
    if (IsAlive()) Owner().InvalidateLayout();
}

void Image::SetNativeSize() {
    if (Resolved()) Owner().SetSize(Resolved()->size);
}

// A filled image reports its full size whatever its fill amount; without a resolved sprite there
// is no preference.
std::optional<float> Image::PreferredSize(Axis axis) const {
    if (type_ == ImageType::Sliced || type_ == ImageType::Tiled || !Resolved()) return std::nullopt;
    return Resolved()->size[static_cast<int>(axis)];
}

void Image::SetSliced(Margins border) {
    type_ = ImageType::Sliced;
    border_ = border;
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // `AddBody` divides by this, so it must stay above zero. At the lower limit, tiles are 100
    // times their natural size.
    pixelsPerUnitMultiplier_ = std::max(0.01F, multiplier);
}

void Image::SetFilled(FillMethod method, bool reversed) {
    type_ = ImageType::Filled;
    fillMethod_ = method;
    fillReversed_ = reversed;
}

void Image::SetGradient(Color top, Color bottom) {
    gradientTop_ = top;
    gradientBottom_ = bottom;
}

void Image::SetOutline(Color color, float width, bool hollow) {
    outlineColor_ = color;
    outlineWidth_ = width;
    hollow_ = hollow;
}

// A lookup that finds nothing is remembered as well, until `SetSprite` brings another sprite.
const std::optional<SpriteInfo>& Image::Resolved() const {
    if (!std::exchange(lookedUp_, true)) resolved_ = sprite_.Resolve();
    return resolved_;
}

// Such a bar is shortened by `ShapeRect` and then drawn whole, which is how its moving end stays
// round; other fills are cut with a straight edge.
bool Image::IsPlainBar() const {
    return type_ == ImageType::Filled && fillMethod_ != FillMethod::Radial && !sprite_;
}

Rect Image::ShapeRect(const Rect& rect) const {
    if (IsPlainBar()) {
        const int along = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        const int across = 1 - along;
        const float length = rect.Size()[along] * fillAmount_;
        Rect bar = rect;
        if (fillReversed_) {
            bar.min[along] = rect.max[along] - length;
        } else {
            bar.max[along] = rect.min[along] + length;
        }
        // A bar shorter than its two round ends narrows as well, so that it stays inside its track.
        const float radius = std::min({radii_.bottomLeft, rect.Width() / 2, rect.Height() / 2});
        // In a track of 200 by 20 with a radius of 10, a fill of 0.04 is 8 long. It narrows by 10
        // - 4 = 6 on both sides and becomes a circle 8 across.
        const float narrowing = std::max(radius - length / 2, 0.0F);
        bar.min[across] += narrowing;
        bar.max[across] -= narrowing;
        return bar;
    }
    if (!preserveAspect_ || !Resolved() || type_ == ImageType::Sliced || type_ == ImageType::Tiled) return rect;

    // A sprite of 100 by 50 in a rectangle of 200 by 200 has the ratios 2 and 4. The smaller one
    // fits it in at 200 by 100; the larger one covers everything at 400 by 200.
    const Vector2 ratio = rect.Size() / Resolved()->size;
    const Vector2 size = Resolved()->size * (CoversWindow() ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return Rect::FromSize(rect.Center() - size * 0.5F, size);
}

// A plain bar reports only its filled part. Other filled images report their full rectangle,
// however little of it is drawn.
std::optional<RoundedRect> Image::Shape(const Rect& rect) const {
    if (sprite_ && radii_ == CornerRadii{}) return std::nullopt;
    return RoundedRect{ShapeRect(rect), radii_};
}

void Image::FillMesh(Mesh& mesh, const DrawArea& area) const {
    const RoundedRect shape{ShapeRect(area.rect), radii_};
    // `AddBody` dereferences `Resolved()` without asking, and relies on this check.
    if (shape.rect.IsEmpty() || Alpha() <= 0 || (sprite_ && !Resolved())) return;

    if (type_ != ImageType::Filled || fillAmount_ >= 1 || IsPlainBar()) {
        AddWhole(mesh, shape, area.pixel);
    } else if (fillAmount_ > 0) {
        // Built apart, so that the cut goes through body, gradient and outline alike.
        Mesh& whole = Cleared(PerRun<Scratch>().whole);
        AddWhole(whole, shape, area.pixel);
        AddFilledPart(mesh, whole, shape.rect, area.pixel);
    }
}

void Image::AddWhole(Mesh& mesh, const RoundedRect& shape, float pixel) const {
    const std::size_t first = mesh.Vertices().size();
    if (!hollow_) AddBody(mesh, shape, pixel);
    // Only the vertices of the body exist at this point, so the outline added below keeps its own
    // colour.
    if (gradientTop_ != Color::White() || gradientBottom_ != Color::White()) {
        for (Vertex& vertex : mesh.Vertices().subspan(first)) {
            const float height = InverseLerp(shape.rect.min.y, shape.rect.max.y, vertex.position.y);
            vertex.color = vertex.color * Lerp(gradientBottom_, gradientTop_, height);
        }
    }
    if (outlineWidth_ > 0) {
        shape.AddBorder(mesh, outlineColor_.WithAlpha(outlineColor_.a * Alpha()), outlineWidth_, pixel);
    }
}

void Image::AddBody(Mesh& mesh, const RoundedRect& shape, float pixel) const {
    const Rect& rect = shape.rect;
    if (!sprite_) {
        // Kept clear of the outline's smoothed edge, through which it would show as a fringe.
        const float inset = outlineColor_.a >= 1 ? std::clamp(outlineWidth_, 0.0F, pixel) : 0;
        // An opaque outline 3 wide insets the body by one pixel, one of half a pixel by just that
        // half. Under a translucent outline the body shows through, so it is not inset.
        RoundedRect{rect.Grown(Vector2(-inset)), radii_}.AddFill(mesh, GetColor(), pixel);
        return;
    }

    const SpriteInfo& sprite = *Resolved();
    const Vector2 size = sprite.size / pixelsPerUnitMultiplier_;
    Cells columns = Cells::Whole(rect.min.x, rect.max.x);
    Cells rows = Cells::Whole(rect.min.y, rect.max.y);
    if (type_ == ImageType::Tiled) {
        columns = Cells::Tiled(rect.min.x, rect.max.x, size.x);
        rows = Cells::Tiled(rect.min.y, rect.max.y, size.y);
    } else if (type_ == ImageType::Sliced) {
        // Ratios come from the sprite's own size, while lengths come from the divided `size`. A
        // margin of 20 on a sprite 100 wide is 0.2; with a multiplier of 2 it is drawn 10 wide.
        const Vector2 low = Vector2(border_.left, border_.bottom) / sprite.size;
        const Vector2 high = Vector2(border_.right, border_.top) / sprite.size;
        columns = Cells::Sliced(rect.min.x, rect.max.x, size.x, low.x, high.x);
        rows = Cells::Sliced(rect.min.y, rect.max.y, size.y, low.y, high.y);
    } else if (radii_ == CornerRadii{}) {
        mesh.Use({sprite.id}, rect.Size());
        mesh.AddQuad(CornersOf(rect), GetColor());
        return;
    }

    // Anything new that `AddCells` depends on must join this key, or a stale mesh is drawn.
    // Gradient and outline can stay out, since `AddWhole` applies them after the cells have been
    // copied.
    const CellsKey key{
        rect, shape.radii, pixel, GetColor(), sprite.id, sprite.size, type_, border_, pixelsPerUnitMultiplier_};
    if (cellsKey_ != key) {
        AddCells(Cleared(cells_), shape, GetColor(), pixel, {{sprite.id}, {columns.picture, rows.picture}}, columns,
                 rows);
        cellsKey_ = key;
    }
    mesh.Append(cells_);
}

void Image::AddFilledPart(Mesh& mesh, const Mesh& whole, const Rect& rect, float pixel) const {
    const float sign = fillReversed_ ? -1.0F : 1.0F;
    const auto throughCenter = [&](Vector2 normal) {
        return Clipping::HalfPlane{normal, glm::dot(normal, rect.Center())};
    };
    if (fillMethod_ != FillMethod::Radial) {
        const Vector2 axis = fillMethod_ == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
        // The cut starts at the centre and moves by the inset. For a width of 200 and a fill of
        // 0.25 that is 50 towards the kept side, which leaves 50; a fill of 0.75 gives -50 and
        // leaves 150.
        const float inset = glm::dot(axis, rect.Size()) * (0.5F - fillAmount_);
        Clipping::IntersectSmoothly(mesh, whole, throughCenter(-axis * sign).Inset(inset), pixel);
        return;
    }

    // One straight cut can leave no more than half a turn, so a larger fill is the whole first
    // half plus a part of the second.
    Clipping::HalfPlane side = throughCenter({sign, 0});
    if (fillAmount_ > 0.5F) {
        Clipping::Intersect(mesh, whole, std::array{side});
        side = side.Opposite();
    }
    Mesh& half = Cleared(PerRun<Scratch>().half);
    Clipping::Intersect(half, whole, std::array{side});
    const float angle = 2 * Pi * fillAmount_;
    // Clockwise, a fill of 0.25 gives the normal (0, 1), which keeps the upper quarter of the
    // right half. At 0.75 it is (0, -1), which keeps the lower quarter of the left half.
    Clipping::IntersectSmoothly(mesh, half, throughCenter({-sign * std::cos(angle), std::sin(angle)}), pixel);
}

}  // namespace Vellamir::Engine
