#pragma once

#include <optional>

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Layout/ILayoutElement.h"

namespace Vellamir::Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// How a filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite multiplied by its colour or, without one, a plain shape. A sprite that is missing draws nothing.
class Image : public Graphic, public ILayoutElement {
public:
    /// A radius that makes any rectangle a pill, and a square a circle.
    static constexpr float Pill = 100000;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    /// Gives the object the natural size of the sprite.
    void SetNativeSize();
    /// The natural size of a sprite that is neither sliced nor tiled.
    std::optional<float> PreferredSize(Axis axis) const override;

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    /// For simple and filled images: fits the sprite into the middle of the rectangle, undistorted. One that covers
    /// the window is cropped instead.
    bool PreservesAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    /// Makes it sliced: these margins of the sprite keep their size.
    void SetSliced(Margins border);
    /// Tiles and sliced borders are their natural size divided by this.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    /// Makes it filled; `reversed` grows from the other end, or anticlockwise. A plain bar keeps its round end.
    void SetFilled(FillMethod method, bool reversed = false);
    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    /// Rounds the shape, and whatever sprite it shows.
    void SetCornerRadius(float radius) { radii_ = CornerRadii::All(radius); }
    void SetCornerRadii(CornerRadii radii) { radii_ = radii; }
    const CornerRadii& Radii() const { return radii_; }
    /// Both multiply its colour.
    void SetGradient(Color top, Color bottom);
    /// A line along the inside of the edge, which fades with the image. `hollow` leaves out what it encloses.
    void SetOutline(Color color, float width, bool hollow = false);

    void FillMesh(Mesh& mesh, const DrawArea& area) const override;
    std::optional<RoundedRect> Shape(const Rect& rect) const override;

private:
    const std::optional<SpriteInfo>& Resolved() const;
    Rect ShapeRect(const Rect& rect) const;
    bool IsPlainBar() const;
    void AddWhole(Mesh& mesh, const RoundedRect& shape, float pixel) const;
    void AddBody(Mesh& mesh, const RoundedRect& shape, float pixel) const;
    void AddFilledPart(Mesh& mesh, const Mesh& whole, const Rect& rect, float pixel) const;

    Sprite sprite_;
    mutable std::optional<SpriteInfo> resolved_;
    mutable bool lookedUp_ = false;

    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    Margins border_;
    float pixelsPerUnitMultiplier_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool fillReversed_ = false;
    float fillAmount_ = 1;

    /// All that the cut-up body of a tiled, sliced or rounded picture depends on. Cutting it is costly and its inputs
    /// seldom change from one frame to the next, so the last result is kept.
    struct CellsKey {
        Rect rect;
        CornerRadii radii;
        float pixel = 0;
        Color color;
        PictureId picture = PictureId::None;
        Vector2 pictureSize{};
        ImageType type = ImageType::Simple;
        Margins border;
        float pixelsPerUnitMultiplier = 1;

        bool operator==(const CellsKey&) const = default;
    };
    mutable std::optional<CellsKey> cellsKey_;
    mutable Mesh cells_;

    CornerRadii radii_;
    Color gradientTop_;
    Color gradientBottom_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    bool hollow_ = false;
};

}  // namespace Vellamir::Engine
