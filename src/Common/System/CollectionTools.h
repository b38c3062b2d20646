#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace Vellamir::Common::CollectionTools {
namespace Detail {

/// Nothing when the value is of another type. A null pointer is of every type.
template <class TTo, class TFrom>
std::optional<TTo> TryCast(const TFrom& value) {
    if constexpr (std::convertible_to<TFrom, TTo>) {
        return static_cast<TTo>(value);
    } else if constexpr (std::same_as<TFrom, std::any>) {
        const TTo* held = std::any_cast<TTo>(&value);
        return held ? std::optional(*held) : std::nullopt;
    } else {
        TTo cast{};
        if constexpr (std::is_pointer_v<TTo>) {
            cast = dynamic_cast<TTo>(value);
        } else {
            cast = std::dynamic_pointer_cast<typename TTo::element_type>(value);
        }
        return cast || !value ? std::optional(cast) : std::nullopt;
    }
}

}  // namespace Detail

/// Casts each element: a pointer, a shared pointer, a `std::any` or a convertible value. Throws `CastError` at the
/// first that is not a TTo.
template <class TTo, class TFrom>
std::vector<TTo> ConvertList(const std::vector<TFrom>& from) {
    std::vector<TTo> converted;
    for (const TFrom& element : from) {
        auto cast = Detail::TryCast<TTo>(element);
        if (!cast) throw Engine::CastError("An element of the list is not a " + Engine::TypeName<TTo>());
        converted.push_back(*std::move(cast));
    }
    return converted;
}

/// The same, but an element that is not a TTo becomes a default one.
template <class TTo, class TFrom>
std::vector<TTo> ListAs(const std::vector<TFrom>& from) {
    std::vector<TTo> converted;
    for (const TFrom& element : from) converted.push_back(Detail::TryCast<TTo>(element).value_or(TTo{}));
    return converted;
}

/// From first to last.
template <class Sequence, class Action>
void ForEach(const Sequence& enumerable, Action func) {
    for (const auto& element : enumerable) func(element);
}

/// A vector is walked from last to first, so that `func` may remove the element it is given.
template <class T, class Action>
void ForEach(const std::vector<T>& list, Action func) {
    for (std::size_t index = list.size(); index > 0; --index) {
        if (index > list.size()) throw Engine::OutOfRangeError("The list lost elements that had not been visited");
        func(T(list[index - 1]));
    }
}

}  // namespace Vellamir::Common::CollectionTools
