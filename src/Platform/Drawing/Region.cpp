#include "Platform/Drawing/Region.h"

#include <algorithm>
#include <cstring>

#include "Engine/Graphics/DrawList.h"

namespace Vellamir::Platform {
namespace {

using Engine::Mesh;

/// How far on a run that was shown or has gone is looked for.
constexpr std::size_t Lookahead = 16;

/// Bit for bit, which is quicker than float by float, and never finds two vertices that draw differently alike.
template <class T>
bool HaveSameBits(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

bool AreAlike(const Mesh& a, std::size_t runOfA, const Mesh& b, std::size_t runOfB) {
    static_assert(sizeof(Engine::Vertex) == 8 * sizeof(float), "a vertex has no padding");
    const Mesh::Run& first = a.Runs()[runOfA];
    const Mesh::Run& second = b.Runs()[runOfB];
    if (!(first.picture == second.picture && first.pictureSize == second.pictureSize &&
          HaveSameBits(a.VerticesOf(runOfA), b.VerticesOf(runOfB)))) {
        return false;
    }
    if (first.firstVertex == second.firstVertex) return HaveSameBits(a.IndicesOf(runOfA), b.IndicesOf(runOfB));
    const auto isSameCorner = [&](int x, int y) { return x - first.firstVertex == y - second.firstVertex; };
    return std::ranges::equal(a.IndicesOf(runOfA), b.IndicesOf(runOfB), isSameCorner);
}

/// Every pixel whose centre the run's triangles may hold, and more.
PixelRect PixelsOf(const Mesh& mesh, std::size_t run, Engine::Vector2Int size) {
    auto [low, high] = BoundsOf(mesh.VerticesOf(run));
    if (!(low.x <= high.x)) return {};
    // Clamped first, since a vertex may lie far beyond the int range.
    const Engine::Vector2 limit(size);
    low = glm::clamp(low, Engine::Vector2(0), limit);
    high = glm::clamp(high, Engine::Vector2(0), limit);
    return {{Engine::FloorToInt(low.x), Engine::FloorToInt(low.y)},
            {Engine::CeilToInt(high.x), Engine::CeilToInt(high.y)}};
}

}  // namespace

std::pair<Engine::Vector2, Engine::Vector2> BoundsOf(std::span<const Engine::Vertex> vertices) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    Engine::Vector2 low(Infinity);
    Engine::Vector2 high(-Infinity);
    // Written so that a comparison with a NaN keeps what there was.
    for (const Engine::Vertex& vertex : vertices) {
        const Engine::Vector2 at = vertex.position;
        low = {at.x < low.x ? at.x : low.x, at.y < low.y ? at.y : low.y};
        high = {at.x > high.x ? at.x : high.x, at.y > high.y ? at.y : high.y};
    }
    return {low, high};
}

long long PixelRect::Area() const {
    return IsEmpty() ? 0 : static_cast<long long>(end.x - min.x) * (end.y - min.y);
}

bool PixelRect::Overlaps(const PixelRect& other) const {
    return min.x < other.end.x && other.min.x < end.x && min.y < other.end.y && other.min.y < end.y;
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
    return {glm::min(min, other.min), glm::max(end, other.end)};
}

PixelRect PixelRect::Within(Engine::Vector2Int size) const {
    return {glm::clamp(min, Engine::Vector2Int(0), size), glm::clamp(end, Engine::Vector2Int(0), size)};
}

Region Region::ThatDiffers(const Engine::DrawList& before, const Engine::DrawList& after) {
    if (before.pixelSize != after.pixelSize) return {};

    Region region = Nothing();
    // Each step of the pairing takes one pair, or the runs left over at one place. The steps remember where they
    // began, so that a layer of the first runs of one list can be found again in the other.
    const auto step = [&](std::size_t inBefore, std::size_t inAfter) {
        region.steps_.emplace_back(inBefore, inAfter);
        return region.steps_.size() - 1;
    };
    const auto include = [&](const Mesh& mesh, std::size_t run, std::size_t at) {
        region.Add(PixelsOf(mesh, run, after.pixelSize), at);
    };
    // Alike runs are paired in order, so that outside the runs left over both lists stack the same runs in each
    // pixel. Where two runs differ, a run shown or gone in between is looked for a little further on.
    const std::size_t countBefore = before.mesh.Runs().size();
    const std::size_t countAfter = after.mesh.Runs().size();
    region.steps_.reserve(countBefore + countAfter + 1);
    std::size_t inBefore = 0;
    std::size_t inAfter = 0;
    while (inBefore < countBefore && inAfter < countAfter) {
        const std::size_t at = step(inBefore, inAfter);
        if (AreAlike(before.mesh, inBefore, after.mesh, inAfter)) {
            if (inBefore == region.sameFirstRuns_ && inAfter == inBefore) ++region.sameFirstRuns_;
            ++inBefore;
            ++inAfter;
            continue;
        }
        std::size_t skip = 1;
        for (; skip <= Lookahead; ++skip) {
            if (inAfter + skip < countAfter && AreAlike(before.mesh, inBefore, after.mesh, inAfter + skip)) {
                for (const std::size_t end = inAfter + skip; inAfter < end; ++inAfter) include(after.mesh, inAfter, at);
                break;
            }
            if (inBefore + skip < countBefore && AreAlike(before.mesh, inBefore + skip, after.mesh, inAfter)) {
                for (const std::size_t end = inBefore + skip; inBefore < end; ++inBefore) {
                    include(before.mesh, inBefore, at);
                }
                break;
            }
        }
        if (skip > Lookahead) {
            include(before.mesh, inBefore++, at);
            include(after.mesh, inAfter++, at);
        }
    }
    for (; inBefore < countBefore; ++inBefore) include(before.mesh, inBefore, step(inBefore, inAfter));
    for (; inAfter < countAfter; ++inAfter) include(after.mesh, inAfter, step(inBefore, inAfter));
    step(inBefore, inAfter);
    return region;
}

std::optional<Region::Split> Region::SplitAt(std::size_t runsBefore) const {
    const auto found = std::ranges::find(steps_, runsBefore, &std::pair<std::size_t, std::size_t>::first);
    if (found == steps_.end()) return std::nullopt;
    return Split{found->second, static_cast<std::size_t>(found - steps_.begin())};
}

void Region::Add(PixelRect rect, std::size_t firstStep) {
    if (rect.IsEmpty()) return;
    for (std::size_t overlapping = 0; overlapping < rects_.size();) {
        if (rects_[overlapping].Overlaps(rect)) {
            rect = rect.Joined(rects_[overlapping]);
            firstStep = std::min(firstStep, firstSteps_[overlapping]);
            Erase(overlapping);
            // The larger rectangle may now overlap one that it missed.
            overlapping = 0;
        } else {
            ++overlapping;
        }
    }
    rects_.push_back(rect);
    firstSteps_.push_back(firstStep);
    if (rects_.size() <= MostRects) return;

    std::pair<std::size_t, std::size_t> cheapest;
    long long leastWaste = -1;
    for (std::size_t first = 0; first < rects_.size(); ++first) {
        for (std::size_t second = first + 1; second < rects_.size(); ++second) {
            const long long waste =
                rects_[first].Joined(rects_[second]).Area() - rects_[first].Area() - rects_[second].Area();
            if (leastWaste < 0 || waste < leastWaste) {
                leastWaste = waste;
                cheapest = {first, second};
            }
        }
    }
    const PixelRect joined = rects_[cheapest.first].Joined(rects_[cheapest.second]);
    const std::size_t firstOfBoth = std::min(firstSteps_[cheapest.first], firstSteps_[cheapest.second]);
    Erase(cheapest.second);
    Erase(cheapest.first);
    Add(joined, firstOfBoth);
}

void Region::Erase(std::size_t rect) {
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(rect));
    firstSteps_.erase(firstSteps_.begin() + static_cast<std::ptrdiff_t>(rect));
}

std::vector<PixelRect> Region::Within(Engine::Vector2Int size) const {
    std::vector<PixelRect> clipped;
    for (const PixelRect& rect : rects_) {
        if (const PixelRect inside = rect.Within(size); !inside.IsEmpty()) clipped.push_back(inside);
    }
    return clipped;
}

std::vector<PixelRect> Region::Within(Engine::Vector2Int size, std::size_t step, bool before) const {
    std::vector<PixelRect> clipped;
    for (std::size_t rect = 0; rect < rects_.size(); ++rect) {
        if ((firstSteps_[rect] < step) != before) continue;
        if (const PixelRect inside = rects_[rect].Within(size); !inside.IsEmpty()) clipped.push_back(inside);
    }
    return clipped;
}

}  // namespace Vellamir::Platform
