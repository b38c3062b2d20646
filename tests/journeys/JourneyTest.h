#pragma once

#include <gmock/gmock.h>

#include "Driver/Journey.h"

namespace Vellamir::Testing {

class JourneyTest : public testing::Test, public Journey {};

}  // namespace Vellamir::Testing
