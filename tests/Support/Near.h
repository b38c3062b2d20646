/*
 * Compares two points by their distance and prints both on failure.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Engine/Math/Math.h"

namespace Vellamir::Testing {

/// `EXPECT_TRUE(Near(point, {1, 0, 0}))`. NaN is near nothing.
inline testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4F) {
    // Keep the comparison this way round: with NaN it is false and ends in the failure, where a
    // test for `>` would pass.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

}  // namespace Vellamir::Testing
