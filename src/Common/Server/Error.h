#pragma once

#include <string>

#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// How a request ended. A default one is success.
struct Error {
    bool hasError = false;
    std::string uri;
    std::string message;
    std::string method;
    /// The HTTP status; 0 when no reply came.
    int code = 0;

    /// An empty message is success.
    static Error FromMessage(std::string message);

    explicit operator bool() const { return hasError; }
    /// Its JSON text.
    std::string ToString() const;
    bool operator==(const Error&) const = default;

    JSON_FIELDS(Error, hasError, uri, message, method, code)
};

}  // namespace Vellamir::Common
