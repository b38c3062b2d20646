#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Vellamir::Engine {

/// The base of every error we throw. It may carry the error that caused it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::exception_ptr inner = {})
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct ArgumentNullError : ArgumentError {
    explicit ArgumentNullError(const std::string& parameter) : ArgumentError("A value is required: " + parameter) {}
};

struct OutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

/// An empty `Handle` was used: its object is dead, or it never had one.
struct MissingObjectError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    using Error::Error;
};

struct NotSupportedError : Error {
    using Error::Error;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

struct CastError : Error {
    using Error::Error;
};

struct FormatError : Error {
    using Error::Error;
};

/// A refusal of the file system, with the system's reason where it gave one.
class IoError : public Error {
public:
    explicit IoError(const std::string& message, std::error_code code = {}, std::exception_ptr inner = {})
        : Error(message, std::move(inner)), code_(code) {}

    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

/// Ends a wait whose token was cancelled. It is the one error that an unawaited task drops without a log line.
struct CancelledError : Error {
    CancelledError() : Error("The operation was cancelled") {}
};

class AggregateError : public Error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> errors);

    const std::vector<std::exception_ptr>& Errors() const { return errors_; }

private:
    std::vector<std::exception_ptr> errors_;
};

/// The text of an error, followed by those of its causes.
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

}  // namespace Vellamir::Engine
