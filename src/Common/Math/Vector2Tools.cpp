/*
 * Intersects two segments by working relative to the start of the first. MeetingRatio finds how
 * far along the first segment they meet, by cross products when they cross and by overlap when
 * they are parallel, and the public function turns that ratio back into a point.
 */
#include "Common/Math/Vector2Tools.h"

#include <algorithm>
#include <optional>

namespace Vellamir::Common::Vector2Tools {
namespace {

using Engine::Vector2;

constexpr float Tolerance = 1e-5F;

/// Where the segment from `offset` along `second` meets the one from the origin along `first`, as a ratio of `first`.
std::optional<float> MeetingRatio(Vector2 first, Vector2 offset, Vector2 second) {
    const auto isOnSegment = [](float ratio) { return ratio >= 0 && ratio <= 1; };
    const float denominator = CrossProduct2D(first, second);
    if (!Approximately(denominator, 0, Tolerance)) {
        // For first (4, 0), offset (1, -1) and second (0, 2) the denominator is 8; the ratios are
        // 2 / 8 = 0.25 on the first and 4 / 8 = 0.5 on the second, so they meet at (1, 0) from the
        // origin.
        const float ratio = CrossProduct2D(offset, second) / denominator;
        const bool meet = isOnSegment(ratio) && isOnSegment(CrossProduct2D(offset, first) / denominator);
        return meet ? std::optional(ratio) : std::nullopt;
    }

    const float squaredLength = glm::dot(first, first);
    // Parallel from here on: only segments on the same line can still meet, and a zero length
    // would divide by 0.
    if (squaredLength == 0 || !Approximately(CrossProduct2D(offset, first), 0, Tolerance)) return std::nullopt;
    const float start = glm::dot(offset, first) / squaredLength;
    const float end = start + glm::dot(second, first) / squaredLength;
    // The second segment may run either way, hence the min and max. From 0.5 to 1.5 the overlap is
    // 0.5 to 1, and the middle is 0.75.
    const float overlapStart = std::max(std::min(start, end), 0.0F);
    const float overlapEnd = std::min(std::max(start, end), 1.0F);
    return overlapStart <= overlapEnd ? std::optional((overlapStart + overlapEnd) / 2) : std::nullopt;
}

}  // namespace

bool IntersectLineSegments2D(Vector2 p1start, Vector2 p1end, Vector2 p2start, Vector2 p2end, Vector2& intersection) {
    const auto ratio = MeetingRatio(p1end - p1start, p2start - p1start, p2end - p2start);
    intersection = ratio ? Engine::LerpUnclamped(p1start, p1end, *ratio) : Vector2{};
    return ratio.has_value();
}

}  // namespace Vellamir::Common::Vector2Tools
