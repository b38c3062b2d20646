#pragma once

#include "Common/UI/Text/ITimeSpanProvider.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::Common {

/// The time until a moment; negative once it is past.
class TimeSpanFromDateTimeOffsetProvider final : public ITimeSpanProvider {
public:
    Engine::DateTimeOffset dateTime;

    Engine::TimeSpan TimeSpan() const override { return dateTime.UtcDateTime() - Engine::DateTime::UtcNow(); }
};

}  // namespace Vellamir::Common
