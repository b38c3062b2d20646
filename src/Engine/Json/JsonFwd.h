#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Vellamir::Engine {

template <class T, class = void>
struct JsonConverter;

/// A JSON value whose objects keep their keys in order. This header is enough to declare `to_json` and `from_json`.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  double, std::allocator, JsonConverter>;

}  // namespace Vellamir::Engine
