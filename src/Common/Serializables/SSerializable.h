#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Common/Json/JsonTypeName.h"
#include "Common/Services/Log.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// A value kept as JSON text and parsed when it is first read. In a record it is {"json": <that text>}.
template <class T>
class SSerializable {
public:
    SSerializable() = default;
    explicit SSerializable(std::string json) : json_(std::move(json)) {}
    SSerializable(const SSerializable&) = default;
    SSerializable& operator=(const SSerializable&) = default;
    virtual ~SSerializable() = default;

    const std::string& JsonText() const { return json_; }

    /// A default T for no text, and for text that is not a T, which is logged once.
    const T& GetValue() const {
        if (!value_) value_ = Parse();
        return *value_;
    }
    operator T() const { return GetValue(); }

    const T& SetValue(T value, bool updateSerialization) {
        if (updateSerialization) json_ = Write(value);
        return value_.emplace(std::move(value));
    }

    friend void to_json(Engine::Json& json, const SSerializable& wrapper) { json = {{"json", wrapper.json_}}; }
    friend void from_json(const Engine::Json& json, SSerializable& wrapper) {
        Engine::ReadField(json, "json", wrapper.json_);
        wrapper.value_.reset();
    }

protected:
    virtual std::string Write(const T& value) const { return Engine::ToJson(value); }
    virtual T Read(const std::string& json) const { return Engine::FromJson<T>(json); }

private:
    T Parse() const {
        try {
            return json_.empty() ? T() : Read(json_);
        } catch (const Engine::JsonError& error) {
            Log::Error("Cannot deserialize " + JsonTypeName<T>() + " from following json : " + json_);
            Log::Exception(error);
            return T();
        }
    }

    std::string json_;
    mutable std::optional<T> value_;
};

}  // namespace Vellamir::Common
