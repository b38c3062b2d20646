/*
 * Builds HTTP requests, sends them through `Engine::Fetch` and turns the replies into data and an
 * `Error`. The verbs choose the method and the body, and `Build` fills in the defaults. One `Send`
 * returns a result to await, the other hands it to a callback; `GetError` decides for both whether
 * the request failed. The defaults are shared by the whole run and read when a request is built,
 * so they must be set before the call they are meant for.
 */
#include "Common/Server/Request.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <strings.h>

#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"

namespace Vellamir::Common::Request {
namespace {

struct Settings {
    int timeout = 180;
    Headers headers;
};

struct Body {
    std::string contentType;
    std::string bytes;
};

Body Encode(const Form& form) {
    return {"application/x-www-form-urlencoded", EncodeForm(form)};
}

// Headers given by the caller replace the defaults as a whole and are not merged with them. An
// empty map counts as given, so it keeps the defaults out; only an absent one brings them in.
Engine::HttpRequest Build(std::string method, const std::string& uri, std::optional<Body> body,
                          const OptionalHeaders& headers) {
    Engine::HttpRequest request{.method = std::move(method),
                                .url = uri,
                                .headers = headers.value_or(DefaultHeaders()),
                                .timeout = std::chrono::seconds(DefaultTimeout())};
    // A request without a body gets no Content-Type of its own.
    if (!body) return request;
    request.body = std::move(body->bytes);
    const auto isContentType = [](const auto& header) { return strcasecmp(header.first.c_str(), "Content-Type") == 0; };
    // Header names ignore case in HTTP, so a caller's "content-type" also counts and wins over the
    // type of the body.
    if (std::ranges::none_of(request.headers, isContentType)) request.headers["Content-Type"] = body->contentType;
    return request;
}

Engine::HttpRequest BuildChecked(std::string method, const std::string& uri, std::optional<Body> body,
                                 const OptionalHeaders& headers) {
    ThrowIfInvalidProtocol(uri);
    return Build(std::move(method), uri, std::move(body), headers);
}

/// The server may word the message, but the other fields always tell of the real request.
Error GetError(const Engine::HttpRequest& request, const Engine::HttpResponse& response) {
    // The `error` text of the response alone decides; the status is copied but not judged here.
    if (response.error.empty()) return {};
    Error error{.hasError = true, .uri = request.url, .method = request.method, .code = response.status};
    try {
        error.message = Engine::FromJson<Error>(response.body).message;
    } catch (const Engine::JsonError&) {
        // A body that is not JSON becomes the message as it stands: "Oops" gives "Oops". With an
        // empty body the response's own error text is used.
        error.message = response.body.empty() ? response.error : response.body;
    }
    return error;
}

// The request is taken by value, so the coroutine owns it across the wait and can still name its
// url and method in the error.
ResultTask<std::string> Send(Engine::HttpRequest request) {
    Engine::HttpResponse response = co_await Engine::Fetch(request);
    const Error error = GetError(request, response);
    // A failed request gives empty data; what the server said is left to the error's message.
    co_return Result<std::string>{error, error ? "" : std::move(response.body)};
}

// For callers that do not await. Unlike the other `Send`, it passes on the body of a failed reply
// too. Without a callback a failure is logged, and a success passes silently.
Engine::Task<> Send(Engine::HttpRequest request, RequestResult callback) {
    const Engine::HttpResponse response = co_await Engine::Fetch(request);
    const Error error = GetError(request, response);
    if (callback) {
        callback(error, response.body);
    } else if (error) {
        Log::Error(error.ToString());
    }
}

ResultTask<std::vector<std::uint8_t>> AsBytes(ResultTask<std::string> task) {
    const Result<std::string> reply = co_await task;
    // The error goes along unchanged, and the empty data of a failed request becomes an empty
    // vector.
    co_return Result<std::vector<std::uint8_t>>{reply.error, {reply.data.begin(), reply.data.end()}};
}

std::string Join(const std::filesystem::path& folder, const std::string& localPath, bool addFileProtocol) {
    std::string path = folder / localPath;
    if (addFileProtocol) AddFileProtocol(path);
    return path;
}

}  // namespace

int DefaultTimeout() {
    return Engine::PerRun<Settings>().timeout;
}
void SetDefaultTimeout(int seconds) {
    Engine::PerRun<Settings>().timeout = seconds;
}
Headers DefaultHeaders() {
    return Engine::PerRun<Settings>().headers;
}
void SetDefaultHeaders(Headers headers) {
    Engine::PerRun<Settings>().headers = std::move(headers);
}
void SetDefaultHeader(const std::string& headerKey, std::string headerValue) {
    Engine::PerRun<Settings>().headers[headerKey] = std::move(headerValue);
}

bool HasProtocol(std::string_view uri) {
    // Only the separator is looked for, so it does not matter which protocol stands before it.
    return uri.find("://") != std::string_view::npos;
}

void ThrowIfInvalidProtocol(std::string_view uri) {
    if (HasProtocol(uri)) return;
    throw Engine::ArgumentError(fmt::format(
        R"x(You must precise protocol ("http://", "https://", "file://") for your uri. (current uri : "{}"))x", uri));
}

void AddFileProtocol(std::string& path) {
    // A path that has a protocol is left alone, so a second call changes nothing.
    if (!HasProtocol(path)) path.insert(0, "file://");
}

std::string ToReadOnlyDataPath(const std::string& localPath, bool addFileProtocol) {
    return Join(Engine::Application::Info().dataFolder, localPath, addFileProtocol);
}

std::string ToPersistentAssetPath(const std::string& localPath, bool addFileProtocol) {
    return Join(Engine::Application::Info().persistentDataFolder, localPath, addFileProtocol);
}

ResultTask<std::string> Get(const std::string& uri, const OptionalHeaders& headers) {
    // This is no coroutine, so a uri without a protocol throws from the call itself, before there
    // is a task to await.
    return Send(BuildChecked("GET", uri, {}, headers));
}
ResultTask<std::string> Post(const std::string& uri, const Form& form, const OptionalHeaders& headers) {
    // An empty form is still a body: no bytes, but a Content-Type.
    return Send(BuildChecked("POST", uri, Encode(form), headers));
}
ResultTask<std::string> Put(const std::string& uri, const Form& form, const OptionalHeaders& headers) {
    return Send(BuildChecked("PUT", uri, Encode(form), headers));
}
ResultTask<std::string> Patch(const std::string& uri, const Form& form, const OptionalHeaders& headers) {
    return Send(BuildChecked("PATCH", uri, Encode(form), headers));
}
ResultTask<std::string> Delete(const std::string& uri, const OptionalHeaders& headers) {
    return Send(BuildChecked("DELETE", uri, {}, headers));
}
ResultTask<std::vector<std::uint8_t>> GetBytes(const std::string& uri, const OptionalHeaders& headers) {
    // The text of a reply can hold any bytes, so this is a plain `Get` whose data is copied into a
    // vector at the end.
    return AsBytes(Get(uri, headers));
}
ResultTask<std::string> PostJson(const std::string& uri, std::string json, const OptionalHeaders& headers) {
    // The text is sent as given; nothing here checks that it is JSON.
    return Send(Build("POST", uri, Body{"application/json", std::move(json)}, headers));
}
ResultTask<std::string> PatchJson(const std::string& uri, std::string json, const OptionalHeaders& headers) {
    return Send(Build("PATCH", uri, Body{"application/json", std::move(json)}, headers));
}

void Get(const std::string& uri, RequestResult callback, const OptionalHeaders& headers) {
    // The task is not kept: the outcome reaches the caller through the callback alone, while a uri
    // without a protocol still throws here.
    Send(BuildChecked("GET", uri, {}, headers), std::move(callback));
}
void Post(const std::string& uri, const Form& form, RequestResult callback, const OptionalHeaders& headers) {
    Send(BuildChecked("POST", uri, Encode(form), headers), std::move(callback));
}
void Put(const std::string& uri, const Form& form, RequestResult callback, const OptionalHeaders& headers) {
    Send(BuildChecked("PUT", uri, Encode(form), headers), std::move(callback));
}
void Patch(const std::string& uri, const Form& form, RequestResult callback, const OptionalHeaders& headers) {
    Send(BuildChecked("PATCH", uri, Encode(form), headers), std::move(callback));
}
void Delete(const std::string& uri, RequestResult callback, const OptionalHeaders& headers) {
    Send(BuildChecked("DELETE", uri, {}, headers), std::move(callback));
}

}  // namespace Vellamir::Common::Request
