#pragma once

#include "Common/System/Range.h"
#include "Engine/Json/JsonFwd.h"

namespace Vellamir::Common {

/// Reads "3-7" as a range of integers; an end that is left out is the limit of an int, so none can be negative.
struct RangeConverter {
    /// Throws `Engine::NotImplementedError`: ranges are only ever written by hand.
    static void to_json(Engine::Json& json, const Range& value);
    static void from_json(const Engine::Json& json, Range& value);
};

}  // namespace Vellamir::Common

template <>
struct Vellamir::Engine::JsonConverter<Vellamir::Common::Range> : Common::RangeConverter {};
