#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Tasks/Task.h"

namespace Vellamir::Engine {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::optional<std::string> body;
    HttpHeaders headers;
    /// For the whole exchange, in real time. Zero means no limit.
    std::chrono::seconds timeout{};
};

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// Empty on success. A status of 400 or more is a failure.
    std::string error;
};

/// The device's way to the internet.
class Network {
public:
    virtual ~Network() = default;

    /// False when the device is on no network at all. True promises nothing.
    virtual bool IsReachable() const = 0;
    /// For "http" and "https" URLs. It never blocks and never fails, and completes in a later frame.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

/// Sends through the run's `Network`, and fails like an offline device when there is none. A "file://" URL is the
/// plain path of a file to read, and needs no network.
Task<HttpResponse> Fetch(HttpRequest request);

/// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace Vellamir::Engine
