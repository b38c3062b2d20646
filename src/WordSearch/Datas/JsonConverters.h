#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Json/Json.h"
#include "WordSearch/Datas/Vector2Short.h"
#include "WordSearch/Datas/WordPosition.h"

// Readers of the forms that designers write in recipes. They throw `JsonError`; nothing writes these forms.

namespace Vellamir::WordSearch {

/// Rows, then columns: "12x11".
Vector2Short Vector2ShortAsYxXConverter(const Engine::Json& json);
std::vector<std::string> RemoveDiacriticsAndDeduplicateStringArrayConverter(const Engine::Json& json);
/// A text that holds a JSON array; nothing for the empty text.
std::optional<std::vector<WordPosition>> WordPositionAsStringConverter(const Engine::Json& json);

/// Reads an enum as any other field is read, but refuses a number that names no enumerator.
template <class Enum>
Enum EnumAsStringConverter(const Engine::Json& json) {
    const auto value = json.get<Enum>();
    if (!Engine::IsEnumerator(value))
        throw Engine::JsonError(Engine::WriteJson(json) + " is no " + Engine::TypeName<Enum>());
    return value;
}

/// Like `Engine::ReadField`, through one of the above.
template <class Converter, class T>
void ReadFieldWith(Converter convert, const Engine::Json& object, std::string_view key, T& field) {
    if (const Engine::Json* value = Engine::FindField(object, key)) field = convert(*value);
}

template <class Enum>
void ReadEnumField(const Engine::Json& object, std::string_view key, Enum& field) {
    ReadFieldWith(EnumAsStringConverter<Enum>, object, key, field);
}

/// Keeps the first of the words that become equal.
std::vector<std::string> RemoveDiacriticsAndDeduplicate(const std::vector<std::string>& words);

}  // namespace Vellamir::WordSearch
