#pragma once

#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Math/Math.h"

namespace Vellamir::Engine {
struct DrawList;
struct Vertex;
}  // namespace Vellamir::Engine

namespace Vellamir::Platform {

/// Pixels from `min` up to `end`, which is not in it, counted from the top left.
struct PixelRect {
    Engine::Vector2Int min{};
    Engine::Vector2Int end{};

    bool IsEmpty() const { return end.x <= min.x || end.y <= min.y; }
    long long Area() const;
    bool Overlaps(const PixelRect& other) const;
    /// The least rectangle that holds both.
    PixelRect Joined(const PixelRect& other) const;
    PixelRect Within(Engine::Vector2Int size) const;
    bool operator==(const PixelRect&) const = default;
};

/// The least and greatest corner of the positions, leaving out those that are not numbers. For none, the least is
/// greater.
std::pair<Engine::Vector2, Engine::Vector2> BoundsOf(std::span<const Engine::Vertex> vertices);

/// The part of a frame to draw: a few rectangles that do not overlap. By default, the whole frame.
class Region {
public:
    /// At most this many rectangles; past it, the two that waste the least area are joined.
    static constexpr std::size_t MostRects = 8;

    Region() = default;
    static Region Nothing() { return Region(std::vector<PixelRect>{}); }

    /// Outside it, the two lists give the same picture.
    static Region ThatDiffers(const Engine::DrawList& before, const Engine::DrawList& after);

    /// Takes in that rectangle, joining it to those it overlaps.
    void Add(PixelRect rect);
    /// Its rectangles clipped to a frame of that size, none empty.
    std::vector<PixelRect> Within(Engine::Vector2Int size) const;
    std::span<const PixelRect> Rects() const { return rects_; }
    /// How many runs at the start of both lists are alike, and so draw the same pixels.
    std::size_t SameFirstRuns() const { return sameFirstRuns_; }

private:
    static constexpr int Far = std::numeric_limits<int>::max();

    explicit Region(std::vector<PixelRect> rects) : rects_(std::move(rects)) {}

    std::vector<PixelRect> rects_{{{0, 0}, {Far, Far}}};
    std::size_t sameFirstRuns_ = 0;
};

}  // namespace Vellamir::Platform
