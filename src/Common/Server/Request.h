#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Json/JsonArrayUtility.h"
#include "Common/Json/JsonTypeName.h"
#include "Common/Server/Error.h"
#include "Common/Server/Form.h"
#include "Engine/Network/Network.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

using Headers = Engine::HttpHeaders;

/// Takes the outcome and the body of the reply.
using RequestResult = std::function<void(const Error&, const std::string&)>;
/// Takes the outcome and, on success, the parsed reply.
template <class T>
using TypedRequestResult = std::function<void(const Error&, const std::optional<T>&)>;

/// The one door to HTTP and to "file://" URLs. A failed exchange is an `Error` in the outcome, never a thrown one; a
/// URI without "://" throws `Engine::ArgumentError`. Outcomes arrive in a later frame.
namespace Request {

template <class T>
struct Result {
    Error error;
    /// A default T on failure.
    T data{};
};

template <class T>
using ResultTask = Engine::Task<Result<T>>;
/// Headers that are given, even none, are sent in place of the default ones.
using OptionalHeaders = std::optional<Headers>;

/// In seconds.
int DefaultTimeout();
void SetDefaultTimeout(int seconds);
Headers DefaultHeaders();
void SetDefaultHeaders(Headers headers);
void SetDefaultHeader(const std::string& headerKey, std::string headerValue);

bool HasProtocol(std::string_view uri);
void ThrowIfInvalidProtocol(std::string_view uri);
void AddFileProtocol(std::string& path);
std::string ToReadOnlyDataPath(const std::string& localPath, bool addFileProtocol);
std::string ToPersistentAssetPath(const std::string& localPath, bool addFileProtocol);

// Tasks.

ResultTask<std::string> Get(const std::string& uri, const OptionalHeaders& headers = {});
ResultTask<std::string> Post(const std::string& uri, const Form& form, const OptionalHeaders& headers = {});
ResultTask<std::string> Put(const std::string& uri, const Form& form, const OptionalHeaders& headers = {});
ResultTask<std::string> Patch(const std::string& uri, const Form& form, const OptionalHeaders& headers = {});
ResultTask<std::string> Delete(const std::string& uri, const OptionalHeaders& headers = {});
ResultTask<std::vector<std::uint8_t>> GetBytes(const std::string& uri, const OptionalHeaders& headers = {});
/// These two do not check the URI: a bad one is an `Error`.
ResultTask<std::string> PostJson(const std::string& uri, std::string json, const OptionalHeaders& headers = {});
ResultTask<std::string> PatchJson(const std::string& uri, std::string json, const OptionalHeaders& headers = {});

// Callbacks. With an empty one, a failure is logged.

void Get(const std::string& uri, RequestResult callback, const OptionalHeaders& headers = {});
void Post(const std::string& uri, const Form& form, RequestResult callback, const OptionalHeaders& headers = {});
void Put(const std::string& uri, const Form& form, RequestResult callback, const OptionalHeaders& headers = {});
void Patch(const std::string& uri, const Form& form, RequestResult callback, const OptionalHeaders& headers = {});
void Delete(const std::string& uri, RequestResult callback, const OptionalHeaders& headers = {});

namespace Detail {

template <class T>
T Parse(const std::string& body) {
    if constexpr (IsJsonArray<T>) {
        return JsonArrayUtility::FromJson<typename T::value_type>(body);
    } else {
        return Engine::FromJson<T>(body);
    }
}

template <class T>
Result<T> ParseResult(const Result<std::string>& reply) {
    return {reply.error, reply.error ? T() : Parse<T>(reply.data)};
}

}  // namespace Detail

// Typed tasks. They fail with the error of a bad URI, or of a reply that is not a T.

template <class T>
ResultTask<T> Get(std::string uri, OptionalHeaders headers = {}) {
    co_return Detail::ParseResult<T>(co_await Get(uri, headers));
}
template <class T>
ResultTask<T> Post(std::string uri, Form form, OptionalHeaders headers = {}) {
    co_return Detail::ParseResult<T>(co_await Post(uri, form, headers));
}
template <class T>
ResultTask<T> Put(std::string uri, Form form, OptionalHeaders headers = {}) {
    co_return Detail::ParseResult<T>(co_await Put(uri, form, headers));
}
template <class T>
ResultTask<T> Patch(std::string uri, Form form, OptionalHeaders headers = {}) {
    co_return Detail::ParseResult<T>(co_await Patch(uri, form, headers));
}
template <class T>
ResultTask<T> Delete(std::string uri, OptionalHeaders headers = {}) {
    co_return Detail::ParseResult<T>(co_await Delete(uri, headers));
}

template <class T>
ResultTask<std::vector<T>> GetArray(const std::string& uri, const OptionalHeaders& headers = {}) {
    return Get<std::vector<T>>(uri, headers);
}
template <class T>
ResultTask<std::vector<T>> PostArray(const std::string& uri, const Form& form, const OptionalHeaders& headers = {}) {
    return Post<std::vector<T>>(uri, form, headers);
}
template <class T>
ResultTask<std::vector<T>> PutArray(const std::string& uri, const Form& form, const OptionalHeaders& headers = {}) {
    return Put<std::vector<T>>(uri, form, headers);
}
template <class T>
ResultTask<std::vector<T>> PatchArray(const std::string& uri, const Form& form, const OptionalHeaders& headers = {}) {
    return Patch<std::vector<T>>(uri, form, headers);
}
template <class T>
ResultTask<std::vector<T>> DeleteArray(const std::string& uri, const OptionalHeaders& headers = {}) {
    return Delete<std::vector<T>>(uri, headers);
}

// Typed callbacks; T may be a vector. A reply that is not a T is an `Error` that has only a message.

template <class T>
RequestResult GetHandler(TypedRequestResult<T> callback) {
    if (!callback) return {};
    return [typed = std::move(callback)](Error error, const std::string& body) {
        std::optional<T> data;
        try {
            if (!error) data = Detail::Parse<T>(body);
        } catch (const std::exception& failure) {
            error.hasError = true;
            error.message = failure.what();
            if constexpr (!IsJsonArray<T>) {
                error.message += "\nFailed to get object " + JsonTypeName<T>() + " from \"" + body + "\"";
            }
        }
        typed(error, data);
    };
}

template <class T>
RequestResult GetArrayHandler(TypedRequestResult<std::vector<T>> callback) {
    return GetHandler<std::vector<T>>(std::move(callback));
}

template <class T>
void Get(const std::string& uri, TypedRequestResult<T> callback, const OptionalHeaders& headers = {}) {
    Get(uri, GetHandler<T>(std::move(callback)), headers);
}
template <class T>
void Post(const std::string& uri, const Form& form, TypedRequestResult<T> callback,
          const OptionalHeaders& headers = {}) {
    Post(uri, form, GetHandler<T>(std::move(callback)), headers);
}
template <class T>
void Put(const std::string& uri, const Form& form, TypedRequestResult<T> callback,
         const OptionalHeaders& headers = {}) {
    Put(uri, form, GetHandler<T>(std::move(callback)), headers);
}
template <class T>
void Patch(const std::string& uri, const Form& form, TypedRequestResult<T> callback,
           const OptionalHeaders& headers = {}) {
    Patch(uri, form, GetHandler<T>(std::move(callback)), headers);
}
template <class T>
void Delete(const std::string& uri, TypedRequestResult<T> callback, const OptionalHeaders& headers = {}) {
    Delete(uri, GetHandler<T>(std::move(callback)), headers);
}

}  // namespace Request
}  // namespace Vellamir::Common
