/*
 * Makes an error from a bare message, and JSON text from an error.
 */
#include "Common/Server/Error.h"

#include <utility>

namespace Vellamir::Common {

Error Error::FromMessage(std::string message) {
    // Initializers run in order, so the message is tested before it is moved away.
    return {.hasError = !message.empty(), .message = std::move(message)};
}

std::string Error::ToString() const {
    return Engine::ToJson(*this);
}

}  // namespace Vellamir::Common
