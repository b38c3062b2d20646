/*
 * Writes vectors, quaternions and colours as JSON arrays and reads them back through one shared
 * template. Each converter passes its fields by reference to `ReadComponents`, which fills them in
 * the order given. That order has to match the one in the `to_json` beside it, because an array
 * carries no field names and a swap would go unnoticed.
 */
#include "Common/Json/VectorConverters.h"

#include <string_view>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {
namespace {

using Engine::Json;

// The number of fields passed sets the expected length, and each field's own type decides how its
// element is read. `name` serves only the messages.
template <class... Components>
void ReadComponents(const Json& json, std::string_view name, Components&... components) {
    // Anything but an array is an error, while a wrong length is merely logged.
    if (!json.is_array()) throw Engine::JsonError(fmt::format("Expected an array for a {}", name));
    constexpr std::size_t expected = sizeof...(Components);
    const std::size_t count = json.size();
    if (count < expected) {
        Log::Warning(fmt::format("Json array has less values ({}) than {} ({}). Falling back to default value (0)",
                                 count, name, expected));
    } else if (count > expected) {
        Log::Warning(
            fmt::format("Json array has more values ({}) than {} ({}). Some data are unused", count, name, expected));
    }
    // The comma fold runs from left to right, so the first field gets element 0. `index` advances
    // only while elements remain: [1, 2] read as a Vector3 gives x = 1, y = 2 and z = 0, and an
    // empty array gives all zeros.
    std::size_t index = 0;
    ((components = index < count ? json[index++].get<Components>() : 0), ...);
}

}  // namespace

void Vector2Converter::to_json(Json& json, const Engine::Vector2& value) {
    json = Json::array({value.x, value.y});
}
void Vector2Converter::from_json(const Json& json, Engine::Vector2& value) {
    ReadComponents(json, "Vector2", value.x, value.y);
}

void Vector2IntConverter::to_json(Json& json, const Engine::Vector2Int& value) {
    json = Json::array({value.x, value.y});
}
void Vector2IntConverter::from_json(const Json& json, Engine::Vector2Int& value) {
    ReadComponents(json, "Vector2Int", value.x, value.y);
}

void Vector3Converter::to_json(Json& json, const Engine::Vector3& value) {
    json = Json::array({value.x, value.y, value.z});
}
void Vector3Converter::from_json(const Json& json, Engine::Vector3& value) {
    ReadComponents(json, "Vector3", value.x, value.y, value.z);
}

void Vector3IntConverter::to_json(Json& json, const Engine::Vector3Int& value) {
    json = Json::array({value.x, value.y, value.z});
}
void Vector3IntConverter::from_json(const Json& json, Engine::Vector3Int& value) {
    ReadComponents(json, "Vector3Int", value.x, value.y, value.z);
}

void Vector4Converter::to_json(Json& json, const Engine::Vector4& value) {
    json = Json::array({value.x, value.y, value.z, value.w});
}
void Vector4Converter::from_json(const Json& json, Engine::Vector4& value) {
    ReadComponents(json, "Vector4", value.x, value.y, value.z, value.w);
}

// The layout is the same as for a Vector4, with w last, so the JSON alone does not tell the two
// apart.
void QuaternionConverter::to_json(Json& json, const Engine::Quaternion& value) {
    json = Json::array({value.x, value.y, value.z, value.w});
}
void QuaternionConverter::from_json(const Json& json, Engine::Quaternion& value) {
    ReadComponents(json, "Quaternion", value.x, value.y, value.z, value.w);
}

void ColorConverter::to_json(Json& json, const Engine::Color& value) {
    json = Json::array({value.r, value.g, value.b, value.a});
}
// Alpha gets no special default: [1, 0, 0] is read as red with an alpha of 0, so an opaque colour
// has to spell out its fourth element.
void ColorConverter::from_json(const Json& json, Engine::Color& value) {
    ReadComponents(json, "Color", value.r, value.g, value.b, value.a);
}

}  // namespace Vellamir::Common
