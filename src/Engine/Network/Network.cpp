/*
 * Routes a request to a worker that reads a file, to the run's Network service, or to a refusal.
 * Each way hands back a task for an HttpResponse, so callers handle a failed read or a missing
 * network like any other reply. PercentEncode stands apart and prepares text for use in a URL.
 */
#include "Engine/Network/Network.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/Worker.h"

namespace Vellamir::Engine {
namespace {

constexpr std::string_view FileScheme = "file://";

Task<HttpResponse> Refuse(std::string reason) {
    // Puts the refusal off to a later frame, as Network::Send does with its replies.
    co_await NextFrame();
    co_return HttpResponse{.error = std::move(reason)};
}

Task<HttpResponse> ReadFile(std::string file) {
    return RunOnWorker([path = std::move(file)](WorkClock&) {
        try {
            return HttpResponse{.status = 200, .body = FileSystem().Read(path)};
        } catch (const IoError& error) {
            // Only an IoError becomes a 404 reply; this handler lets other exceptions through.
            return HttpResponse{.status = 404, .error = error.what()};
        }
    });
}

bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

}  // namespace

Task<HttpResponse> Fetch(HttpRequest request) {
    if (request.url.starts_with(FileScheme)) {
        // Cuts off the seven characters of the scheme and passes on the rest without decoding
        // escapes.
        return request.method == "GET" ? ReadFile(request.url.substr(FileScheme.size()))
                                       : Refuse("A file can only be read");
    }
    Network* network = FindService<Network>();
    return network ? network->Send(std::move(request)) : Refuse("There is no network");
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // Goes byte by byte, so a letter of two UTF-8 bytes becomes two escapes: C3 A9 gives "%C3%A9".
    for (const char letter : text) {
        if (IsUnreserved(letter)) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

}  // namespace Vellamir::Engine
