#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Common/Server/Request.h"

namespace Vellamir::Common {

/// Makes one URL of a base, a path template, its parameters and queries, and sends requests to it with the default
/// headers. Values are percent-encoded, so none can change the shape of the URL.
class RequestBuilder {
public:
    RequestBuilder(std::string baseUrl, std::string pathTemplate);

    /// A name that is set again keeps its place.
    template <class Value>
    RequestBuilder& SetQuery(std::string query, const Value& value) {
        Set(queries_, std::move(query), fmt::to_string(value));
        return *this;
    }

    /// `param` is the very text to replace in the template: "{id}".
    template <class Value>
    RequestBuilder& SetParam(std::string param, const Value& value) {
        Set(pathParams_, std::move(param), fmt::to_string(value));
        return *this;
    }

    /// Throws `Engine::ArgumentError` when a value would make a step of the path "." or "..".
    std::string GetFullUrlRequest() const;

    // As the forms of `Request`.

    Request::ResultTask<std::string> Get() const { return Request::Get(GetFullUrlRequest()); }
    Request::ResultTask<std::string> Post(const Form& form) const { return Request::Post(GetFullUrlRequest(), form); }
    Request::ResultTask<std::string> Put(const Form& form) const { return Request::Put(GetFullUrlRequest(), form); }
    Request::ResultTask<std::string> Patch(const Form& form) const { return Request::Patch(GetFullUrlRequest(), form); }
    Request::ResultTask<std::string> Delete() const { return Request::Delete(GetFullUrlRequest()); }

    template <class T>
    Request::ResultTask<T> Get() const {
        return Request::Get<T>(GetFullUrlRequest());
    }
    template <class T>
    Request::ResultTask<T> Post(const Form& form) const {
        return Request::Post<T>(GetFullUrlRequest(), form);
    }
    template <class T>
    Request::ResultTask<T> Put(const Form& form) const {
        return Request::Put<T>(GetFullUrlRequest(), form);
    }
    template <class T>
    Request::ResultTask<T> Patch(const Form& form) const {
        return Request::Patch<T>(GetFullUrlRequest(), form);
    }
    template <class T>
    Request::ResultTask<T> Delete() const {
        return Request::Delete<T>(GetFullUrlRequest());
    }

    template <class T>
    Request::ResultTask<std::vector<T>> GetArray() const {
        return Get<std::vector<T>>();
    }
    template <class T>
    Request::ResultTask<std::vector<T>> PostArray(const Form& form) const {
        return Post<std::vector<T>>(form);
    }
    template <class T>
    Request::ResultTask<std::vector<T>> PutArray(const Form& form) const {
        return Put<std::vector<T>>(form);
    }
    template <class T>
    Request::ResultTask<std::vector<T>> PatchArray(const Form& form) const {
        return Patch<std::vector<T>>(form);
    }
    template <class T>
    Request::ResultTask<std::vector<T>> DeleteArray() const {
        return Delete<std::vector<T>>();
    }

    void Get(RequestResult callback) const { Request::Get(GetFullUrlRequest(), std::move(callback)); }
    void Post(const Form& form, RequestResult callback) const {
        Request::Post(GetFullUrlRequest(), form, std::move(callback));
    }
    void Put(const Form& form, RequestResult callback) const {
        Request::Put(GetFullUrlRequest(), form, std::move(callback));
    }
    void Patch(const Form& form, RequestResult callback) const {
        Request::Patch(GetFullUrlRequest(), form, std::move(callback));
    }

    template <class T>
    void Get(TypedRequestResult<T> callback) const {
        Get(Request::GetHandler<T>(std::move(callback)));
    }
    template <class T>
    void Post(const Form& form, TypedRequestResult<T> callback) const {
        Post(form, Request::GetHandler<T>(std::move(callback)));
    }
    template <class T>
    void Put(const Form& form, TypedRequestResult<T> callback) const {
        Put(form, Request::GetHandler<T>(std::move(callback)));
    }
    template <class T>
    void Patch(const Form& form, TypedRequestResult<T> callback) const {
        Patch(form, Request::GetHandler<T>(std::move(callback)));
    }

private:
    static void Set(Form& fields, std::string name, std::string value);

    std::string FillTemplate() const;

    std::string baseUrl_;
    std::string pathTemplate_;
    Form queries_;
    Form pathParams_;
};

}  // namespace Vellamir::Common
