/*
 * Rejects an empty function on construction, so that reading the duration can call it without a
 * check.
 */
#include "Common/UI/Text/TimeSpanLambdaProvider.h"

#include <utility>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

TimeSpanLambdaProvider::TimeSpanLambdaProvider(Getter timeSpanGetterFunc)
    : timeSpanGetterFunc_(std::move(timeSpanGetterFunc)) {
    // Tests the member, since the parameter has already been moved from.
    if (!timeSpanGetterFunc_) throw Engine::ArgumentNullError("timeSpanGetterFunc");
}

}  // namespace Vellamir::Common
