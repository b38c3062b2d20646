/*
 * Connects the engine's maths types to its JSON layer. Each converter holds a static pair of
 * functions, and the specializations at the end inherit that pair, so that converting such a type
 * finds it. They must be visible wherever one of these types is converted, so code that does so
 * needs this header.
 */
#pragma once

#include "Engine/Json/JsonFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"

// Vectors, quaternions (x, y, z, w) and colours are arrays of their components. An array of another length is read
// with a warning, and the components it lacks are 0.

namespace Vellamir::Common {

struct Vector2Converter {
    static void to_json(Engine::Json& json, const Engine::Vector2& value);
    static void from_json(const Engine::Json& json, Engine::Vector2& value);
};

// Kept apart from the `Vector2` converter so that elements are read as this type's own components.
struct Vector2IntConverter {
    static void to_json(Engine::Json& json, const Engine::Vector2Int& value);
    static void from_json(const Engine::Json& json, Engine::Vector2Int& value);
};

struct Vector3Converter {
    static void to_json(Engine::Json& json, const Engine::Vector3& value);
    static void from_json(const Engine::Json& json, Engine::Vector3& value);
};

struct Vector3IntConverter {
    static void to_json(Engine::Json& json, const Engine::Vector3Int& value);
    static void from_json(const Engine::Json& json, Engine::Vector3Int& value);
};

struct Vector4Converter {
    static void to_json(Engine::Json& json, const Engine::Vector4& value);
    static void from_json(const Engine::Json& json, Engine::Vector4& value);
};

// Stores the raw components, not angles, and does not normalize them on reading.
struct QuaternionConverter {
    static void to_json(Engine::Json& json, const Engine::Quaternion& value);
    static void from_json(const Engine::Json& json, Engine::Quaternion& value);
};

// The order is r, g, b, a.
struct ColorConverter {
    static void to_json(Engine::Json& json, const Engine::Color& value);
    static void from_json(const Engine::Json& json, Engine::Color& value);
};

}  // namespace Vellamir::Common

namespace Vellamir::Engine {

// The specializations sit in the engine's namespace because that is where the primary template
// lives; a new type needs both a converter above and an entry here.
template <>
struct JsonConverter<Vector2> : Common::Vector2Converter {};
template <>
struct JsonConverter<Vector2Int> : Common::Vector2IntConverter {};
template <>
struct JsonConverter<Vector3> : Common::Vector3Converter {};
template <>
struct JsonConverter<Vector3Int> : Common::Vector3IntConverter {};
template <>
struct JsonConverter<Vector4> : Common::Vector4Converter {};
template <>
struct JsonConverter<Quaternion> : Common::QuaternionConverter {};
template <>
struct JsonConverter<Color> : Common::ColorConverter {};

}  // namespace Vellamir::Engine
