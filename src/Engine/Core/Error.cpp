/*
 * Turns errors into text along with their causes. The two `Describe` overloads call each other:
 * one rethrows a pointer to reach the exception, the other follows its `Inner` pointer, giving "A
 * ---> B" for an A caused by B.
 */
#include "Engine/Core/Error.h"

namespace Vellamir::Engine {
namespace {

std::string DescribeAll(const std::vector<std::exception_ptr>& errors) {
    std::string text = "One or more errors occurred.";
    for (const auto& error : errors) text += " (" + Describe(error) + ")";
    return text;
}

}  // namespace

// The base is initialised first, so the text is made before `errors` is moved away.
AggregateError::AggregateError(std::vector<std::exception_ptr> errors)
    : Error(DescribeAll(errors)), errors_(std::move(errors)) {}

std::string Describe(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    if (ours && ours->Inner()) return std::string(error.what()) + " ---> " + Describe(ours->Inner());
    return error.what();
}

std::string Describe(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return Describe(known);
    } catch (...) {
        // Reached when the thrown value does not derive from `std::exception`.
        return "Unknown error";
    }
}

}  // namespace Vellamir::Engine
