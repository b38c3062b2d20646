/*
 * Matches a callable that throws an Engine::Error, or a type derived from it, whose message
 * contains the given text, case included.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Testing {

/// `EXPECT_THAT([] { Load("x"); }, ThrowsWith("not found"))`.
inline auto ThrowsWith(const std::string& partOfMessage) {
    return testing::ThrowsMessage<Engine::Error>(testing::HasSubstr(partOfMessage));
}

}  // namespace Vellamir::Testing
