/*
 * Adapts a plain function to the duration provider interface, so a caller needs no class of its
 * own. The function runs again on every read and nothing is cached.
 */
#pragma once

#include <functional>

#include "Common/UI/Text/ITimeSpanProvider.h"

namespace Vellamir::Common {

class TimeSpanLambdaProvider final : public ITimeSpanProvider {
public:
    using Getter = std::function<Engine::TimeSpan()>;

    /// Throws when it is empty.
    explicit TimeSpanLambdaProvider(Getter timeSpanGetterFunc);

    Engine::TimeSpan TimeSpan() const override { return timeSpanGetterFunc_(); }

private:
    Getter timeSpanGetterFunc_;
};

}  // namespace Vellamir::Common
