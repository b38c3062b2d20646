#pragma once

#include <compare>
#include <cstdint>

namespace Vellamir::Engine {

/// Names a sprite or a glyph for the length of a run. `None` is plain white.
enum class PictureId : std::uint32_t { None };

/// A picture and the treatment it is drawn with. Each distinct value is rasterised separately, hence the coarse units.
struct Picture {
    static constexpr int FullyGrey = 4;
    /// `spread` and `blur` count in this fraction of the picture's longer side.
    static constexpr float HaloUnit = 1.0F / 128;

    PictureId id = PictureId::None;
    /// From 0 to `FullyGrey`.
    std::uint8_t grey = 0;
    /// Only its coverage, in white.
    bool silhouette = false;
    /// How far a silhouette is thickened, then softened. The picture grows by their sum on every side.
    std::uint8_t spread = 0;
    std::uint8_t blur = 0;

    auto operator<=>(const Picture&) const = default;
};

}  // namespace Vellamir::Engine
