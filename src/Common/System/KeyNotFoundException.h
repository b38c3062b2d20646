/*
 * An error that keeps the missing key beside its message.
 */
#pragma once

#include <string>
#include <utility>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

class KeyNotFoundException : public Engine::KeyNotFoundError {
public:
    // The base is initialised before `key_`, so the message is built before the key is moved away.
    explicit KeyNotFoundException(std::string key)
        : KeyNotFoundError("Key \"" + key + "\" not found."), key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    // The message keeps the key given at construction.
    void SetKey(std::string key) { key_ = std::move(key); }

private:
    std::string key_;
};

}  // namespace Vellamir::Common
