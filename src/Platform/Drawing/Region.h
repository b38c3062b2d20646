#pragma once

#include <limits>
#include <optional>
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

    /// Where the first runs of the list before stand in the list after.
    struct Split {
        /// How many runs of the list after stand for them.
        std::size_t runs = 0;
        /// The step of the comparison where they end. The changes of earlier steps are among those runs.
        std::size_t step = 0;
    };

    /// Takes in that rectangle, which changed from that step of the comparison on, joining it to those it overlaps.
    void Add(PixelRect rect, std::size_t firstStep = 0);
    /// Its rectangles clipped to a frame of that size, none empty.
    std::vector<PixelRect> Within(Engine::Vector2Int size) const;
    /// As `Within`, but only the rectangles where something changed before that step (`before`), or only the others.
    std::vector<PixelRect> Within(Engine::Vector2Int size, std::size_t step, bool before) const;
    std::span<const PixelRect> Rects() const { return rects_; }
    /// How many runs at the start of both lists are alike, and so draw the same pixels.
    std::size_t SameFirstRuns() const { return sameFirstRuns_; }
    /// Outside the rectangles that changed before its step, the first `runsBefore` runs of the list before draw the
    /// same pixels as the first `runs` of the list after. Nothing when the lists were not compared.
    std::optional<Split> SplitAt(std::size_t runsBefore) const;

private:
    static constexpr int Far = std::numeric_limits<int>::max();

    void Erase(std::size_t rect);

    explicit Region(std::vector<PixelRect> rects) : rects_(std::move(rects)), firstSteps_(rects_.size(), 0) {}

    std::vector<PixelRect> rects_{{{0, 0}, {Far, Far}}};
    /// For each rectangle, the first step of the comparison that changed it.
    std::vector<std::size_t> firstSteps_{0};
    std::size_t sameFirstRuns_ = 0;
    /// Where each step of the comparison began, in the list before and the list after, and where the last ended.
    std::vector<std::pair<std::size_t, std::size_t>> steps_;
};

}  // namespace Vellamir::Platform
